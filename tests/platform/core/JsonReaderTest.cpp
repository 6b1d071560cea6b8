// The JSON reading helper every data reader goes through: where a fault is, and
// which numbers fit the type they are read into.
#include "platform/core/JsonReader.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <cstdint>

using namespace platform;
using ::testing::HasSubstr;

namespace {

// One malformed document and the message it must give. The name becomes the suffix of the
// generated test, and text is a std::string so that a row can build long input, such as 257
// brackets.
struct BadText {
    const char* name;
    std::string text;
    const char* error;  // the DataError's message, whole
};

class ParseFaults : public ::testing::TestWithParam<BadText> {};

// The message from JsonReader is compared whole. Rows whose expected message says "not valid JSON"
// are then parsed by the library directly, and its line and column must be the ones in the row.
// Rows for huge numbers, repeated keys and deep nesting stop before that second half.
TEST_P(ParseFaults, NameTheFileLineAndColumn) {
    try {
        JsonReader::Parse(GetParam().text, "f.json");
        ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
        EXPECT_EQ(e.what(), std::string(GetParam().error));
    }
    // A syntax error is the library's own find, and its own column is the same.
    if (std::string_view(GetParam().error).find("not valid JSON") == std::string_view::npos) return;
    try {
        const Json accepted = Json::parse(GetParam().text);
        ADD_FAILURE() << "the library accepted " << accepted.dump();
    } catch (const Json::parse_error& e) {
        // "... parse error at line 3, column 21: ..."
        const std::string what = e.what();
        // For the first row this cuts out "3" and "21", skipping the 5 characters of "line " and
        // the 9 of ", column ", and looks for ":3:21: " in the expected text. The search for the
        // end starts at the column so that it finds the colon after the number. A missing piece
        // gives npos, which the assertion below catches before substr uses it.
        const size_t line = what.find("line "), column = what.find(", column "),
                     end = what.find(": ", column);
        ASSERT_TRUE(line != std::string::npos && column != std::string::npos && end != std::string::npos)
            << what;
        EXPECT_THAT(GetParam().error, HasSubstr(":" + what.substr(line + 5, column - line - 5) + ":" +
                                                what.substr(column + 9, end - column - 9) + ": "));
    }
}

// Lines and columns count from 1. A number is reported at its first character, so 1e400 after two
// spaces, a quoted x, a colon and a space is at column 8. A repeated key is reported at its
// closing quote, hence column 4 for the second 'a'.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParseFaults,
    ::testing::Values(
        BadText{
            "SyntaxOnALaterLine", "{\n  \"a\": 1,\n  \"position\": [1, 2,, 3]\n}",
            "f.json:3:21: not valid JSON: syntax error while parsing value - unexpected ','; expected '[', "
            "'{', or a literal"},
        BadText{"TrailingText", "{} x",
                "f.json:1:4: not valid JSON: syntax error while parsing value - "
                "invalid literal; last read: '{} x'; expected end of input"},
        BadText{"Empty", "",
                "f.json:1:1: not valid JSON: syntax error while parsing value - unexpected end of "
                "input; expected '[', '{', or a literal"},
        BadText{"NumberPastDouble", "{\n  \"x\": 1e400\n}", "f.json:2:8: the number 1e400 is too large"},
        BadText{"NegativeNumberPastDouble", "[-2e308]", "f.json:1:2: the number -2e308 is too large"},
        BadText{"KeyTwice", "{\"a\": 1,\n \"a\": 2}", "f.json:2:4: the key 'a' is given twice in one object"},
        BadText{"NestedTooDeep", std::string(257, '['),
                "f.json:1:257: objects and arrays nest deeper than 256 levels"}),
    [](const auto& row) { return std::string(row.param.name); });

// The limit is inclusive: 256 levels pass here, while the NestedTooDeep row fails at its 257th
// bracket.
TEST(JsonReaderTest, NestingUpToTheLimitIsRead) {
    const Json doc = JsonReader::Parse(std::string(256, '[') + std::string(256, ']'), "f.json");
    EXPECT_TRUE(doc.is_array());
}

// What each number reads as in each integer type: the value, or "none" when it does
// not fit (where a plain conversion would wrap it silently).
struct IntegerRow {
    const char* json;
    const char* type;
    const char* reads;
};

// Turns the type name in a row into the matching template call. The lambda is generic because each
// call returns an optional of another type, and std::to_string prints the 8-bit types as numbers,
// not characters. A misspelt type name gives a text that no row expects, so the row fails.
std::string ReadAs(const Json& j, std::string_view type) {
    auto text = [](auto v) { return v ? std::to_string(*v) : std::string("none"); };
    if (type == "int8") return text(JsonInteger<std::int8_t>(j));
    if (type == "uint8") return text(JsonInteger<std::uint8_t>(j));
    if (type == "int") return text(JsonInteger<int>(j));
    if (type == "int64") return text(JsonInteger<std::int64_t>(j));
    if (type == "uint64") return text(JsonInteger<std::uint64_t>(j));
    return "unknown type";
}

TEST(JsonReaderTest, IntegersReadOnlyWithinTheirType) {
    // The rows sit on each side of the limits. 4294967304 is 2^32 + 8 and would wrap to 8 in 32
    // bits; 1.8446744073709552e19 is 2^64 as a double, one past the uint64 maximum. A number
    // written with a fraction is read if its value is whole, so 3.0 gives 3 and 2.5 gives none.
    const IntegerRow rows[] = {
        {"127", "int8", "127"},
        {"128", "int8", "none"},
        {"-128", "int8", "-128"},
        {"255", "uint8", "255"},
        {"256", "uint8", "none"},
        {"-1", "uint8", "none"},
        {"2147483647", "int", "2147483647"},
        {"2147483648", "int", "none"},
        {"-2147483649", "int", "none"},
        {"4294967304", "int", "none"},
        {"3.0", "int", "3"},
        {"2.5", "int", "none"},
        {"1e10", "int", "none"},
        {"\"3\"", "int", "none"},
        {"true", "int", "none"},
        {"9223372036854775807", "int64", "9223372036854775807"},
        {"9223372036854775808", "int64", "none"},
        {"9.223372036854775807e18", "int64", "none"},  // 2^63 once a double
        {"-9.223372036854775808e18", "int64", "-9223372036854775808"},
        {"18446744073709551615", "uint64", "18446744073709551615"},
        {"1.8446744073709552e19", "uint64", "none"},
    };
    for (const IntegerRow& r : rows)
        EXPECT_EQ(ReadAs(Json::parse(r.json), r.type), r.reads) << r.json << " as " << r.type;
}

TEST(JsonReaderTest, FloatsReadOnlyWithinFloatsRange) {
    // This is the largest float written out as a double, so the limit itself still fits.
    EXPECT_EQ(JsonFloat(Json::parse("3.4028234663852886e38")), std::numeric_limits<float>::max());
    EXPECT_EQ(JsonFloat(Json::parse("-3.4028234663852886e38")), -std::numeric_limits<float>::max());
    EXPECT_EQ(JsonFloat(Json::parse("3.5e38")), std::nullopt);
    EXPECT_EQ(JsonFloat(Json::parse("-1e39")), std::nullopt);
    // Large integers may lose precision: 2^64 - 1 rounds to 2^64 as a float, as the literal does.
    EXPECT_EQ(JsonFloat(Json::parse("18446744073709551615")), 18446744073709551615.0f);
    // Too small is not a fault: the value becomes zero instead of none.
    EXPECT_EQ(JsonFloat(Json::parse("1e-60")), 0.0f);
    EXPECT_EQ(JsonFloat(Json::parse("\"1\"")), std::nullopt);
}

}  // namespace
