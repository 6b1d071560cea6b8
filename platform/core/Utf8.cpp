/*
 * Checks whether a string is well-formed UTF-8, taking each sequence's length from its lead byte
 * and then testing the bytes after it.
 */
#include "platform/core/Utf8.h"

namespace platform {

bool IsValidUtf8(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        size_t length = 0;
        // The range of the first continuation byte, which rules out overlong forms,
        // surrogates and code points past U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            // 0x80 to 0xC1 and 0xF5 to 0xFF can't start a sequence.
            return false;
        }
        // i is below the size, so this can't wrap; a sequence cut short by the end fails before
        // byte() reads past it.
        if (text.size() - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            const unsigned char c = byte(i + k);
            if (k == 1 ? c < low || c > high : c < 0x80 || c > 0xBF) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace platform
