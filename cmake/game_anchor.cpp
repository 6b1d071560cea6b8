// Keeps the game library non-empty on every configuration.
namespace velmoor_detail {
int gameLibraryAnchor = 0;
}
