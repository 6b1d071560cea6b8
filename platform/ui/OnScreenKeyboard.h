#pragma once
// The on-screen keyboard: the game opens it with a starting text, checks once a
// frame whether it is still visible, and then reads what was typed and how it
// ended (done, cancelled, or focus lost — the text is kept in every case).
//
// On the desktop it is a text entry box drawn over the UI: typed text comes from
// SDL's text input while a window is open, and from key presses (letters, digits,
// space; Shift for capitals) in headless runs and input scripts. Return finishes,
// Escape cancels, Backspace deletes. There is one layout and no autocorrection, so
// the type and autocorrection choices are accepted and have no effect.

#include <string>
#include <string_view>

union SDL_Event;

namespace platform {

class OnScreenKeyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };
    enum class KeyboardType {
        Default,
        ASCIICapable,
        NumbersAndPunctuation,
        URL,
        NumberPad,
        PhonePad,
        NamePhonePad,
        EmailAddress
    };

    // Opens the keyboard (reopening it starts afresh) and returns it. `secure`
    // shows the text as dots; `characterLimit` > 0 caps its length in characters.
    static OnScreenKeyboard* Open(const std::string& text, KeyboardType type = KeyboardType::Default,
                                  bool autocorrection = true, bool multiline = false, bool secure = false,
                                  bool alert = false, const std::string& textPlaceholder = "",
                                  int characterLimit = 0);
    // The one keyboard (it exists before it is first opened, closed).
    static OnScreenKeyboard& Get();
    static bool visible();
    static bool isSupported() { return true; }

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    Status status() const { return status_; }
    bool active() const { return status_ == Status::Visible; }
    // Hiding it by code counts as losing focus.
    void SetActive(bool on);
    bool secure() const { return secure_; }
    const std::string& placeholder() const { return placeholder_; }
    int characterLimit() const { return characterLimit_; }

    // Typing (devices and tests). Ignored while the keyboard is closed.
    void Type(std::string_view utf8);
    void Backspace();
    void Submit();
    void Cancel();
    void LoseFocus();

    // Once a frame, after input is latched: key presses become typing (headless
    // runs), and whether the keyboard had the keys this frame is settled.
    void BeginFrame();
    // The keyboard was open during this frame, or closed by its keys: Return and
    // Escape belong to it and nothing else should act on them.
    bool tookKeysThisFrame() const { return tookKeys_ || active(); }
    // SDL text, editing keys and focus changes of the window.
    void HandleSdlEvent(const SDL_Event& event);

private:
    OnScreenKeyboard() = default;
    void Close(Status how);
    void ReadKeys();

    std::string text_;
    std::string placeholder_;
    Status status_ = Status::Done;
    bool secure_ = false;
    bool textInput_ = false;  // SDL text input is running for it
    int characterLimit_ = 0;
    bool closedSinceFrame_ = false;
    bool tookKeys_ = false;
};

}  // namespace platform
