#include "platform/render/UiDrawList.h"

namespace platform {

namespace {
UiDrawSource::Builder& TheBuilder() {
    static UiDrawSource::Builder builder;
    return builder;
}
}  // namespace

void UiDrawSource::Set(Builder builder) {
    TheBuilder() = std::move(builder);
}
bool UiDrawSource::available() {
    return static_cast<bool>(TheBuilder());
}

void UiDrawSource::Collect(Vec2 screenSize, UiDrawList& out) {
    // The builder replaces the list itself, reusing last frame's batches.
    if (TheBuilder())
        TheBuilder()(screenSize, out);
    else
        out.batches.clear();
}

}  // namespace platform
