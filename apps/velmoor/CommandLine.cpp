/*
 * Turns the argument words into one variant value: run options, a bot request, a help or version
 * request, or a usage error. The parser walks the words once from left to right and returns at the
 * first help, version or error it meets. Rules that join two options are checked after the loop,
 * so they hold whatever order the options came in. Nothing is printed here; the caller acts on the
 * result.
 */
#include "CommandLine.h"

#include "platform/app/Subcommand.h"

#include <charconv>
#include <limits>
#include <optional>

namespace velmoor {

namespace {

template <class T>
bool ParseNumber(const std::string& s, T& out) {
    // from_chars skips no leading spaces and reports overflow through ec. The end check refuses
    // trailing characters, so "12x" fails although 12 was read.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::string HelpText() {
    std::string text =
        "Velmoor Tessary - a first-person horror exploration game.\n"
        "\n"
        "usage: velmoor [options]\n"
        "       velmoor COMMAND ARGS...\n"
        "\n"
        "options:\n"
        "  --headless          run without window or sound, at a fixed frame time\n"
        "  --frames N          stop after N frames\n"
        "  --seconds S         stop after S seconds of game clock\n"
        "  --frame-time S      fixed frame length in seconds, windowed too (headless default 1/60)\n"
        "  --seed N            seed of the random source (runs repeat exactly)\n"
        "  --scene NAME        start in scene NAME instead of the first one\n"
        "  --input FILE        play scripted input from FILE (see platform/input/InputScript.h)\n"
        "  --log FILE          append the whole log to FILE (default: velmoor.log in the data\n"
        "                      folder; the console shows only warnings and errors)\n"
        "  --home DIR          keep preferences and saves under DIR\n"
        "  --content DIR       read scenes and content from DIR\n"
        "  --fullscreen        open full screen\n"
        "  --width N, --height N   window size (default 1280x720)\n"
        "  --screenshot FILE   save the last frame as a PNG and exit (with --frames)\n"
        "  --bot               (with --headless) play the scene by itself and print how it\n"
        "                      ended as a JSON line: level, outcome, seconds, deaths\n"
        "  --bot-limit S       the bot's time limit in seconds of game clock (default 600)\n"
        "  --version, --help\n";
    if (!platform::Subcommand::All().empty()) {
        text += "\ncommands:\n";
        for (const auto& c : platform::Subcommand::All()) {
            std::string usage = "  " + c.usage;
            // Short usages are padded to 22 columns so the help texts line up; a longer one is
            // kept whole.
            if (usage.size() < 22) usage.resize(22, ' ');
            text += usage + " " + c.help + "\n";
        }
    }
    return text;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    platform::RunOptions o;
    // Stays empty unless a bot option appears, which is how the end of the function tells a bot
    // run from a plain one.
    std::optional<BotRequest> bot;
    // An option that takes a value moves i onto it, so that word is never read as an option:
    // "--scene --bot" asks for a scene named "--bot".
    for (size_t i = 0; i < args.size(); ++i) {
        // A reference to the element, not to the position: messages still name the option after
        // value() has moved i on.
        const std::string& a = args[i];
        // The word after the option, or nullptr at the end of the line.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        auto missing = [&](const char* what) { return UsageError{"velmoor: " + a + " needs " + what}; };
        // Later words are not looked at, so "--help --bogus" shows the help, while "--bogus
        // --help" is an error.
        if (a == "--help" || a == "-h") return ShowHelp{};
        if (a == "--version") return ShowVersion{};
        if (a == "--bot") {
            // An existing request is kept, so "--bot-limit 60 --bot" still has its limit of 60.
            if (!bot) bot.emplace();
        } else if (a == "--bot-limit") {
            const std::string* v = value();
            double s = 0;
            if (!v) return missing("a number of seconds");
            // from_chars also accepts "nan" and "inf". Writing !(s > 0) instead of s <= 0 catches
            // NaN, for which every ordered comparison is false; infinity needs its own test.
            if (!ParseNumber(*v, s) || !(s > 0) || s == std::numeric_limits<double>::infinity())
                return UsageError{"velmoor: --bot-limit needs a positive number of seconds, not '" + *v +
                                  "'"};
            // A limit on its own also asks for a bot run.
            if (!bot) bot.emplace();
            bot->limitSeconds = s;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--frames" || a == "--width" || a == "--height") {
            const std::string* v = value();
            int n = 0;
            if (!v) return missing("a whole number");
            if (!ParseNumber(*v, n) || n <= 0)
                return UsageError{"velmoor: " + a + " needs a positive whole number, not '" + *v + "'"};
            // A repeated option overwrites the earlier value, so the last one wins.
            if (a == "--frames")
                o.frames = n;
            else
                (a == "--width" ? o.width : o.height) = n;
        } else if (a == "--seconds" || a == "--frame-time") {
            const std::string* v = value();
            double s = 0;
            if (!v) return missing("a number of seconds");
            if (!ParseNumber(*v, s) || !(s > 0) || s == std::numeric_limits<double>::infinity())
                return UsageError{"velmoor: " + a + " needs a positive number of seconds, not '" + *v + "'"};
            if (a == "--seconds")
                o.seconds = s;
            else
                o.frameTime = s;
        } else if (a == "--seed") {
            const std::string* v = value();
            uint32_t n = 0;
            if (!v) return missing("a whole number");
            // The unsigned 32-bit type sets the range: "-1" and "4294967296" both fail to parse,
            // while 0 is accepted.
            if (!ParseNumber(*v, n))
                return UsageError{"velmoor: --seed needs a whole number 0-4294967295, not '" + *v + "'"};
            o.seed = n;
        } else if (a == "--scene" || a == "--log" || a == "--input" || a == "--home" || a == "--content" ||
                   a == "--screenshot") {
            const std::string* v = value();
            // An empty word counts as missing; an empty screenshot name, for one, means below that
            // none was asked for.
            if (!v || v->empty())
                return missing(a == "--scene"                      ? "a scene name"
                               : a == "--home" || a == "--content" ? "a folder"
                                                                   : "a file name");
            // Picks the member to fill, so one assignment serves all six options. The last branch
            // is the fallback for --screenshot: a new name in the outer condition needs its own
            // branch here, or it would overwrite the screenshot path.
            std::string& slot = a == "--scene"     ? o.scene
                                : a == "--log"     ? o.logFile
                                : a == "--input"   ? o.inputFile
                                : a == "--home"    ? o.home
                                : a == "--content" ? o.content
                                                   : o.screenshot;
            slot = *v;
        } else {
            return UsageError{"velmoor: unknown option '" + a + "' (try --help)"};
        }
    }
    if (!o.screenshot.empty() && o.headless)
        return UsageError{"velmoor: --screenshot needs a window; leave out --headless"};
    if (bot) {
        if (!o.headless) return UsageError{"velmoor: --bot plays headless; add --headless"};
        // Copied only after the whole line is read, so options given after --bot are included.
        bot->options = o;
        return *bot;
    }
    return o;
}

}  // namespace velmoor
