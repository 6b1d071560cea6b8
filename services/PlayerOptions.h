#pragma once
// The comfort and control options players of the genre ask for, each kept under its
// own preference key: field of view, how strongly the head bobs, the camera shakes
// and the madness distorts the screen, mouse look with a captured cursor, and an
// inverted vertical look. A missing key reads as the default, which leaves the game
// exactly as it plays without these options; a stored value out of its range (a
// hand-edited preference file) is brought back inside it.

#include "game_flow/StoredKeys.h"

namespace PlayerOptions {

inline constexpr float kDefaultFieldOfView = 60.0f;  // vertical degrees, the player camera's own
inline constexpr float kMinFieldOfView = 50.0f;
inline constexpr float kMaxFieldOfView = 100.0f;

extern const StoredKey FieldOfView;       // float: vertical degrees, 50 to 100
extern const StoredKey HeadBob;           // int: percent of the head bob, 0 to 100
extern const StoredKey CameraShake;       // int: percent of the camera shakes, 0 to 100
extern const StoredKey ScreenDistortion;  // int: percent of the madness glitch, 0 to 100
extern const StoredKey MouseLook;         // int 0/1: the captured cursor turns the view
extern const StoredKey InvertLook;        // int 0/1: moving up looks down

// The stored values, ready for use; the percentages as fractions 0 to 1.
float FieldOfViewDegrees();
float HeadBobScale();
float CameraShakeScale();
float ScreenDistortionScale();
bool MouseLookOn();
bool InvertLookOn();

// A percentage 0 to 100 as a fraction; out of range is clamped.
float PercentToScale(float percent);

}  // namespace PlayerOptions
