/*
 * Holds the text of one shared keyboard and fills it from SDL events or, when SDL text input is
 * not running, from key presses. Open sets the status and limit and then types the starting text.
 * Type and Backspace work while the status is Visible; Submit, Cancel and LoseFocus go through
 * Close, which leaves the text to be read. BeginFrame settles once a frame whether the keys
 * belonged to the keyboard.
 */
#include "platform/ui/OnScreenKeyboard.h"

#include "platform/core/Input.h"

#include <SDL2/SDL.h>

namespace platform {

namespace {

// Counts the bytes that start a UTF-8 character, since continuation bytes have the form 10xxxxxx:
// é is two bytes and counts as one.
size_t CharacterCount(std::string_view utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

bool WindowOpen() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

OnScreenKeyboard& OnScreenKeyboard::Get() {
    static OnScreenKeyboard keyboard;
    return keyboard;
}

OnScreenKeyboard* OnScreenKeyboard::Open(const std::string& text, KeyboardType, bool, bool, bool secure, bool,
                                         const std::string& textPlaceholder, int characterLimit) {
    OnScreenKeyboard& k = Get();
    // `text` may be the keyboard's own (SetActive reopens with it): copy it first.
    const std::string start = text;
    k.text_.clear();
    k.secure_ = secure;
    k.placeholder_ = textPlaceholder;
    k.characterLimit_ = characterLimit > 0 ? characterLimit : 0;
    k.status_ = Status::Visible;
    // Status and limit must be set by now: Type ignores a closed keyboard and cuts the starting
    // text to the limit.
    k.Type(start);
    if (!k.textInput_ && WindowOpen()) {
        SDL_StartTextInput();
        k.textInput_ = true;
    }
    return &k;
}

bool OnScreenKeyboard::visible() {
    return Get().active();
}

void OnScreenKeyboard::SetText(std::string text) {
    // The parameter is a copy, so the keyboard's own text() can be passed in and survives this
    // clear.
    text_.clear();
    const Status was = status_;
    status_ = Status::Visible;  // so the limit applies the same way as typing
    Type(text);
    status_ = was;
}

void OnScreenKeyboard::SetActive(bool on) {
    if (on && !active())
        Open(text_, KeyboardType::Default, false, false, secure_, false, placeholder_, characterLimit_);
    else if (!on && active())
        Close(Status::LostFocus);
}

void OnScreenKeyboard::Type(std::string_view utf8) {
    if (!active()) return;
    for (size_t i = 0; i < utf8.size();) {
        size_t next = i + 1;
        while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
        // Checked before each whole character, so the limit does not split a multi-byte one: with
        // a limit of 3, "abcd" ends as "abc".
        if (characterLimit_ > 0 && CharacterCount(text_) >= static_cast<size_t>(characterLimit_)) return;
        const std::string_view ch = utf8.substr(i, next - i);
        if (ch != "\n" && ch != "\r") text_ += ch;  // one line: Return finishes instead
        i = next;
    }
}

void OnScreenKeyboard::Backspace() {
    if (!active() || text_.empty()) return;
    // Steps back to the byte that starts the last character: in "aé", bytes 61 C3 A9, end goes
    // from 2 to 1 and both bytes of é are erased.
    size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    text_.erase(end);
}

void OnScreenKeyboard::Submit() {
    if (active()) Close(Status::Done);
}

void OnScreenKeyboard::Cancel() {
    if (active()) Close(Status::Canceled);
}

void OnScreenKeyboard::LoseFocus() {
    if (active()) Close(Status::LostFocus);
}

void OnScreenKeyboard::Close(Status how) {
    status_ = how;
    closedSinceFrame_ = true;
    if (textInput_) {
        // The flag below is cleared even if SDL's video is already shut down, so that a later Open
        // can start text input again.
        if (WindowOpen()) SDL_StopTextInput();
        textInput_ = false;
    }
}

void OnScreenKeyboard::BeginFrame() {
    // Keys are read first, so a Return that closes the keyboard here still marks this frame as its
    // own. A close after this call counts for the next frame.
    ReadKeys();
    tookKeys_ = closedSinceFrame_;
    closedSinceFrame_ = false;
}

void OnScreenKeyboard::ReadKeys() {
    // With a window, SDL's text input types (with the desktop's layout and
    // compose keys); reading keys as well would type everything twice.
    if (!active() || textInput_) return;
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    // Relies on A to Z, and the digits below, being consecutive in KeyCode.
    for (int k = static_cast<int>(KeyCode::A); k <= static_cast<int>(KeyCode::Z); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k)))
            Type(std::string(1, static_cast<char>((shift ? 'A' : 'a') + (k - static_cast<int>(KeyCode::A)))));
    for (int k = static_cast<int>(KeyCode::Alpha0); k <= static_cast<int>(KeyCode::Alpha9); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k)))
            Type(std::string(1, static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0)))));
    if (Input::GetKeyDown(KeyCode::Space)) Type(" ");
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    // Comes after the letters, so those pressed in the same frame still get in. Once Submit has
    // closed the keyboard, Cancel does nothing.
    if (Input::GetKeyDown(KeyCode::Return)) Submit();
    if (Input::GetKeyDown(KeyCode::Escape)) Cancel();
}

void OnScreenKeyboard::HandleSdlEvent(const SDL_Event& event) {
    if (!active()) return;
    switch (event.type) {
        case SDL_TEXTINPUT:
            Type(event.text.text);
            break;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    // SDL sends key repeats as SDL_KEYDOWN too, so holding Backspace goes on
                    // deleting.
                    Backspace();
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    Submit();
                    break;
                case SDLK_ESCAPE:
                    Cancel();
                    break;
                default:
                    break;
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LoseFocus();
            break;
        default:
            break;
    }
}

}  // namespace platform
