/*
 * Keeps the class-wide register of map icons and answers where each one lies on the map, how it is
 * turned and whether it is uncovered. Awake enters an icon in the list and OnDestroy takes it out,
 * so lookups by id and the map manager's reveal steps walk live objects. The Create functions
 * build a new object and share CreateOn, which fills in the fields before the icon registers.
 */
#include "map/MapIcon.h"

#include "map/MapLevelSettings.h"
#include "map/MapManager.h"
#include "map/MapTool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using platform::Vec2;
using platform::Vec3;

namespace {
bool IsBlank(const std::string& text) {
    // Empty text counts as blank too. The character is taken as unsigned because isspace is
    // undefined for negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

void MapIcon::Awake() {
    trans_ = transform();
    icon_list_.push_back(this);
    if (type == MapIconType::Player) player_icon_ = this;
}

void MapIcon::Start() {
    RefreshPosition();
}

void MapIcon::OnDestroy() {
    // The list holds plain pointers, so an icon left in it would dangle. The player icon is a Ref
    // and needs no clearing here.
    std::erase(icon_list_, this);
}

void MapIcon::RefreshPosition() {
    map_pos_ = MapTool::WorldToMapPos(GetWorldPos());
}

void MapIcon::RefreshRevealed() {
    const MapManager* manager = MapManager::Get();
    // This assigns the result, so it can also cover an icon again, and without a manager the icon
    // counts as covered.
    revealed_ = manager && manager->IsRevealed(GetWorldPos());
}

void MapIcon::Reveal() {
    revealed_ = true;
}

Vec2 MapIcon::GetMapPos() const {
    // A static object that is moved keeps its old map position until RefreshPosition or RefreshAll
    // runs.
    if (gameObject()->isStatic()) return map_pos_;
    return MapTool::WorldToMapPos(GetWorldPos());
}

Vec3 MapIcon::GetWorldPos() const {
    // The cached transform is set in Awake; the fallback serves calls made before that.
    return trans_ ? trans_->position() : transform()->position();
}

float MapIcon::GetRotation() const {
    const Vec3 forward = trans_ ? trans_->forward() : transform()->forward();
    // Facing +z gives 0 degrees and +x gives 90, so in a zone turned by 30 an object facing +x
    // yields 60. The difference is not wrapped: -170 less 90 stays -260.
    const float yaw = std::atan2(forward.x, forward.z) * platform::Mathf::Rad2Deg;
    const MapLevelSettings* settings = MapLevelSettings::Get();
    const float zone_yaw = settings && settings->IsValid() ? settings->zone->GetRotation() : 0.0f;
    return yaw - zone_yaw;
}

bool MapIcon::IsRevealed() const {
    return revealed_ || IsImportant();
}

bool MapIcon::IsImportant() const {
    return type == MapIconType::Player || type == MapIconType::Important;
}

bool MapIcon::IsIconVisible() const {
    return icon && gameObject()->activeInHierarchy();
}

bool MapIcon::HasDescription() const {
    return !title.empty() || !desc.empty();
}

std::string MapIcon::GetTitleDesc() const {
    // The title "Cave" with the text "Dark" gives "Cave: Dark", and with no text just "Cave". A
    // blank part is still appended, spaces included.
    const char* separator = IsBlank(title) || IsBlank(desc) ? "" : ": ";
    return title + separator + desc;
}

MapIcon* MapIcon::GetPlayer() {
    return player_icon_.get();
}

MapIcon* MapIcon::Get(const std::string& id) {
    // Ids are not checked for duplicates; the icon created first wins.
    for (MapIcon* icon : icon_list_)
        if (icon->id == id) return icon;
    return nullptr;
}

const std::vector<MapIcon*>& MapIcon::GetAll() {
    return icon_list_;
}

namespace {
// The new icon's fields are set before its Awake, so a player icon registers as one.
MapIcon* CreateOn(platform::GameObject* object, const std::string& id, platform::Sprite* sprite,
                  MapIconType type) {
    // On an active object Awake would run inside AddComponent, while the type is still Default.
    object->SetActive(false);
    auto* icon = object->AddComponent<MapIcon>();
    icon->id = id;
    icon->icon = sprite;
    icon->type = type;
    object->SetActive(true);
    return icon;
}
}  // namespace

MapIcon* MapIcon::Create(const std::string& id, platform::Sprite* sprite, const Vec3& world_pos,
                         MapIconType type) {
    platform::GameObject* object = platform::GameObject::Create("MapIcon-" + id);
    object->transform()->SetPosition(world_pos);
    return CreateOn(object, id, sprite, type);
}

MapIcon* MapIcon::Create(const std::string& id, platform::Sprite* sprite, platform::Transform* parent,
                         MapIconType type) {
    platform::GameObject* object = platform::GameObject::Create("MapIcon-" + id, parent);
    object->transform()->SetLocalPosition(Vec3(0.0f));
    return CreateOn(object, id, sprite, type);
}

void MapIcon::Delete(const std::string& id) {
    // The whole object goes, not just the icon, so an icon placed directly on a scene object takes
    // that object with it.
    if (MapIcon* icon = Get(id)) platform::Destroy(icon->gameObject());
}

void MapIcon::RefreshAll() {
    for (MapIcon* icon : icon_list_) icon->RefreshPosition();
}

VELMOOR_ENUM(MapIconType, {"Default", 0}, {"Player", 5}, {"Important", 10});

VELMOOR_COMPONENT(MapIcon, platform::Behaviour) {
    type.Field("id", &MapIcon::id)
        .Field("type", &MapIcon::type)
        .Field("icon", &MapIcon::icon)
        .Field("priority", &MapIcon::priority)
        .Field("autorotate", &MapIcon::autorotate)
        .Field("autoscale", &MapIcon::autoscale)
        .Field("scale", &MapIcon::scale)
        .Field("title", &MapIcon::title)
        .Field("desc", &MapIcon::desc)
        .Field("onClick", &MapIcon::onClick)
        .Operation("RefreshPosition", &MapIcon::RefreshPosition)
        .Operation("RefreshRevealed", &MapIcon::RefreshRevealed)
        .Operation("Reveal", &MapIcon::Reveal);
}
