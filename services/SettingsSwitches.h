#pragma once
// The three on/off settings as both settings pages apply them: the main menu's and
// the in-game one. Each stores its key at once, colours the switch's label (green
// on, red off) and changes what the setting governs. A missing label is skipped.

namespace platform {
class Graphic;
}

namespace orvane {

// Green when on, red when off.
void ColorSwitchLabel(platform::Graphic* label, bool on);
// Stores Musica; the music playlist's volume fades to 1 or 0 over a second.
void ApplyMusicSwitch(bool on, platform::Graphic* label);
// Stores FXSound; the sound effects' master volume is 1 or 0.
void ApplyEffectsSwitch(bool on, platform::Graphic* label);
// Stores HQuality; the quality level is the highest or the lowest.
void ApplyQualitySwitch(bool on, platform::Graphic* label);

}  // namespace orvane
