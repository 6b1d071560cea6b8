// Any text as a language table in a content folder of its own: the table, or the
// file logged and left out; translating then gives a text, never a crash.
#include "FuzzTargets.h"
#include "platform/core/Content.h"
#include "platform/services/Localization.h"

#include <filesystem>
#include <fstream>

void velmoor_fuzz::Localization(std::string_view input) {
    using platform::Content;
    using platform::Localization;
    const std::filesystem::path content = std::filesystem::path(UseEngine()) / "content";
    std::filesystem::create_directories(content / "localization");
    std::ofstream(content / "localization" / "xx.json", std::ios::binary | std::ios::trunc)
        .write(input.data(), static_cast<std::streamsize>(input.size()));
    Content::SetRoot(content.string());
    Localization::Reload();
    Localization::Translate("nolaunch");
    Localization::Languages();
    Localization::CurrentLanguage();
    Content::SetRoot("");
    Localization::Reload();
}
