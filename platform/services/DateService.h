#pragma once
// The client of the game's date service: an HTTPS GET of "/getdate.php" on the
// game's server, which answers the date and the time of day as plain text,
// "yyyy-mm-dd/hh:mm:ss" in the server's own clock. The daily reward times itself by
// these answers, not by the device's clock.
//
// The server is a setting: the preference key "dateServer" holds its address
// ("https://host[:port][/folder]"); without it the built-in address is used.
//
// Any failure is an offline answer with its reason logged, never a stuck wait:
// a refused or timed-out connection, an untrusted certificate, an answer that
// does not read as a real date and time, or a date more than two days after this
// device's clock (a server gone wrong; storing such a date would lock the daily
// reward until that day). The device clock only bounds the answer, with a margin
// for time zones; an earlier date is the daily reward's to judge.

#include "platform/core/Object.h"
#include "platform/services/WebRequest.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct DateAnswer {
    bool isDone = false;
    bool online = false;    // a well-formed answer came; false: offline
    std::string reason;     // why it is offline ("" when online)
    std::string text;       // the answer as received, trimmed ("2025-04-01/23:50:00")
    std::string date;       // "2025-04-01"
    std::string timeOfDay;  // "23:50:00"
    int dateNumber = 0;     // the date's fields run together: 20250401
};

class DateService {
public:
    static constexpr std::string_view kServerKey = "dateServer";
    static constexpr std::string_view kDefaultServer = "https://date.velmoortessary.example";
    static constexpr std::string_view kPath = "/getdate.php";

    // The date service's address from the setting: server + "/getdate.php".
    static std::string Address();

    // The timeouts of a date request (shorter than a picture's: the answer is a
    // line of text) and the largest answer taken.
    static WebOptions DefaultOptions();

    // Fetches the date from `address` (normally Address()). The answer fills in at
    // the start of a later frame; `done` then runs, unless `owner` was given and is
    // gone. A routine can wait on `isDone` instead.
    static std::shared_ptr<const DateAnswer> Fetch(const std::string& address,
                                                   std::function<void(const DateAnswer&)> done = {},
                                                   Ref<Object> owner = {},
                                                   const WebOptions& options = DefaultOptions());

    // Reads an answer's text into `answer` (online, or offline with the reason).
    static void Parse(std::string_view text, DateAnswer& answer);
};

}  // namespace platform
