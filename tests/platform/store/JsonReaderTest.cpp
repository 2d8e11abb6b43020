/*
 * Feeds small JSON texts to a JsonReader and checks the values it returns and the exact error text
 * it builds. A reader is made from a parsed value and a file name; each typed getter looks up one
 * key and gives the value or, on a problem, a neutral value or the caller's fallback. Readers made
 * through Child and Index report into the same error as their parent, so a loader can read
 * everything and check once at the end. The first error stays for the life of a reader, which is
 * why the table tests build a new one for each case.
 */
#include "platform/store/JsonReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vf {
namespace {

using nlohmann::json;

// Coin has the value 0 and also comes first in each name list below; a failed Enum read is
// expected to give it.
enum class LockType { Coin, Video };

// Only the prefix of the error messages depends on this name. The JSON comes from string literals,
// so the file need not exist.
const char* kFile = "data/Faces/angry.json";

TEST(JsonReader, ReadsEveryFieldType) {
    json value = json::parse(R"({
        "price": 250, "negative": -3, "scale": 1.5, "whole": 2, "unlocked": true, "title": "Angry",
        "tint": "#ff8000", "glow": "#00ff0080", "offset": [1.5, -2], "lockType": "Video"
    })");
    JsonReader reader(value, kFile);
    EXPECT_EQ(reader.Int("price"), 250);
    EXPECT_EQ(reader.Int("negative"), -3);
    // Exact comparison works here because 1.5, 2 and -2 have exact binary forms.
    EXPECT_EQ(reader.Float("scale"), 1.5f);
    EXPECT_EQ(reader.Float("whole"), 2.0f) << "an integer is a fine float";
    EXPECT_TRUE(reader.Bool("unlocked"));
    EXPECT_EQ(reader.String("title"), "Angry");
    // Each pair of hex digits is divided by 255: ff gives 1, 80 is 128 and gives 128/255, 00 gives
    // 0. With six digits the alpha is 1; the next line has eight, and its last pair is the alpha.
    EXPECT_EQ(reader.Color("tint"), Color(1.0f, 128 / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(reader.Color("glow"), Color(0.0f, 1.0f, 0.0f, 128 / 255.0f));
    EXPECT_EQ(reader.Vector2("offset"), Vector2(1.5f, -2.0f));
    EXPECT_EQ(reader.Enum<LockType>("lockType", {{"Coin", LockType::Coin}, {"Video", LockType::Video}}),
              LockType::Video);
    EXPECT_TRUE(reader.Ok()) << reader.Error();
    EXPECT_EQ(reader.Error(), "");
}

TEST(JsonReader, OptionalFieldsFallBackOnlyWhenAbsentOrNull) {
    json value = json::parse(R"({"present": 4, "nothing": null, "wrong": "4"})");
    JsonReader reader(value, kFile);
    EXPECT_EQ(reader.IntOr("present", 9), 4);
    EXPECT_EQ(reader.IntOr("absent", 9), 9);
    EXPECT_EQ(reader.IntOr("nothing", 9), 9);
    EXPECT_EQ(reader.FloatOr("absent", 0.5f), 0.5f);
    EXPECT_EQ(reader.BoolOr("absent", true), true);
    EXPECT_EQ(reader.StringOr("absent", "none"), "none");
    EXPECT_EQ(reader.ColorOr("absent", Color::Black()), Color::Black());
    EXPECT_EQ(reader.Vector2Or("absent", Vector2(1, 2)), Vector2(1, 2));
    EXPECT_EQ(reader.EnumOr("absent", LockType::Coin, {{"Coin", LockType::Coin}, {"Video", LockType::Video}}),
              LockType::Coin);
    EXPECT_TRUE(reader.Has("present"));
    // Null counts as absent for Has as well as for the fallback getters.
    EXPECT_FALSE(reader.Has("nothing"));
    EXPECT_FALSE(reader.Has("absent"));
    // This must come before the read of "wrong", since an error, once recorded, stays. It proves
    // that none of the fallbacks above counted as an error.
    EXPECT_TRUE(reader.Ok()) << reader.Error();

    // The string "4" is not converted to a number: the caller gets the fallback and the error is
    // recorded as well.
    EXPECT_EQ(reader.IntOr("wrong", 9), 9);
    EXPECT_EQ(reader.Error(), "data/Faces/angry.json: wrong: expected an integer, got \"4\"")
        << "a present value of the wrong type is an error even when the field is optional";
}

TEST(JsonReader, ErrorsNameTheFileTheFieldAndWhatWasFound) {
    struct Case {
        const char* name;
        std::string json;
        std::function<void(JsonReader&)> read;
        // Holds the text after the file name; the loop adds the name and ": " in front.
        std::string error;
    };
    const auto lock = [](JsonReader& r) {
        r.Enum<LockType>("lockType", {{"Coin", LockType::Coin}, {"Video", LockType::Video}});
    };
    // The long value is a string of 100 letters. Its JSON form is cut to 60 characters, the
    // opening quote and 59 letters, and "..." follows without a closing quote. For the array at
    // the root the message has no field name, because the path is still empty there. A required
    // field that is null gives the same message as one that is absent.
    const Case cases[] = {
        {"enum", R"({"lockType": "Gold"})", lock, R"(lockType: expected "Coin" or "Video", got "Gold")"},
        {"enum of three", R"({"hand": 1})",
         [](JsonReader& r) {
             // Three names show the comma before the final "or". The number 1 is refused although
             // Right maps to 1: only names are matched.
             r.Enum<int>("hand", {{"Left", 0}, {"Right", 1}, {"Both", 2}});
         },
         R"(hand: expected "Left", "Right" or "Both", got 1)"},
        {"missing", R"({})", [](JsonReader& r) { r.Int("price"); }, "price: missing (expected an integer)"},
        {"null required", R"({"price": null})", [](JsonReader& r) { r.Int("price"); },
         "price: missing (expected an integer)"},
        {"string for int", R"({"price": "12"})", [](JsonReader& r) { r.Int("price"); },
         R"(price: expected an integer, got "12")"},
        {"fraction for int", R"({"price": 2.5})", [](JsonReader& r) { r.Int("price"); },
         "price: expected an integer, got 2.5"},
        {"int out of range", R"({"price": 3000000000})", [](JsonReader& r) { r.Int("price"); },
         "price: expected an integer from -2147483648 to 2147483647, got 3000000000"},
        {"bool for float", R"({"scale": true})", [](JsonReader& r) { r.Float("scale"); },
         "scale: expected a number, got true"},
        {"float out of range", R"({"scale": 1e300})", [](JsonReader& r) { r.Float("scale"); },
         "scale: expected a number within float range, got 1e+300"},
        {"number for bool", R"({"on": 1})", [](JsonReader& r) { r.Bool("on"); }, "on: expected true or false, got 1"},
        {"number for string", R"({"title": 5})", [](JsonReader& r) { r.String("title"); },
         "title: expected a string, got 5"},
        {"colour name", R"({"tint": "red"})", [](JsonReader& r) { r.Color("tint"); },
         R"(tint: expected a colour "#rrggbb" or "#rrggbbaa", got "red")"},
        {"short colour", R"({"tint": "#fff"})", [](JsonReader& r) { r.Color("tint"); },
         R"(tint: expected a colour "#rrggbb" or "#rrggbbaa", got "#fff")"},
        {"three numbers for vector", R"({"offset": [1, 2, 3]})", [](JsonReader& r) { r.Vector2("offset"); },
         "offset: expected [x, y] with two numbers, got [1,2,3]"},
        {"vector of strings", R"({"offset": ["1", "2"]})", [](JsonReader& r) { r.Vector2("offset"); },
         R"(offset: expected [x, y] with two numbers, got ["1","2"])"},
        {"long value shortened", R"({"long": ")" + std::string(100, 'a') + R"("})",
         [](JsonReader& r) { r.Int("long"); }, "long: expected an integer, got \"" + std::string(59, 'a') + "..."},
        {"field of a non-object", R"([1, 2])", [](JsonReader& r) { r.Int("price"); }, "expected an object, got [1,2]"},
        {"loader's own check", R"({"price": -5})", [](JsonReader& r) { r.Reject("price", "must not be negative"); },
         "price: must not be negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json value = json::parse(c.json);
        // Errors stick to a reader, so a shared one would report the first case's message for all
        // the others.
        JsonReader reader(value, kFile);
        c.read(reader);
        EXPECT_FALSE(reader.Ok());
        EXPECT_EQ(reader.Error(), std::string(kFile) + ": " + c.error);
    }
}

TEST(JsonReader, NestedReadersReportTheFullPathAndShareTheFirstError) {
    json value = json::parse(R"({"layers": [{"color": "#ffffff"}, {"color": "blue"}], "name": 3})");
    JsonReader reader(value, kFile);
    JsonReader layers = reader.Child("layers");
    ASSERT_EQ(layers.ArraySize(), 2u);
    EXPECT_EQ(layers.Index(0).Color("color"), Color::White());
    // Going down through Child and Index and reading a good colour must leave the shared error
    // empty.
    EXPECT_TRUE(reader.Ok());
    JsonReader second = layers.Index(1);
    EXPECT_EQ(second.Path(), "layers[1]");
    // The colour is present but malformed, so this returns the fallback and records the first
    // error under the child's full path.
    EXPECT_EQ(second.ColorOr("color", Color::Black()), Color::Black());
    // The number 3 is not a string, so this fails too, but its message must not replace the one
    // from layers[1].
    reader.String("name");
    EXPECT_EQ(reader.Error(),
              R"(data/Faces/angry.json: layers[1].color: expected a colour "#rrggbb" or "#rrggbbaa", got "blue")")
        << "the first error is the one kept, and the parent sees it";
    // Finish wraps the given value only if no error was recorded; here the result carries the
    // error in place of the 1.
    Result<int> result = reader.Finish(1);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error(), reader.Error());
}

TEST(JsonReader, StructureErrors) {
    // One value serves all the cases, since reading does not change it; only the reader is made
    // anew.
    json value = json::parse(R"({"layers": [{"size": [1, 1]}], "count": 3, "deep": {"inner": {"x": "no"}}})");
    struct Case {
        const char* name;
        std::function<void(JsonReader&)> read;
        std::string error;
    };
    // A failed step still returns a reader that can be used, so a chain runs to its end. In the
    // first case Index and Int are called below the absent "shapes", yet the message names
    // "shapes", where the trouble began.
    const Case cases[] = {
        {"missing child", [](JsonReader& r) { r.Child("shapes").Index(0).Int("x"); },
         "shapes: missing (expected a value)"},
        {"index past the end", [](JsonReader& r) { r.Child("layers").Index(3).Int("x"); },
         "layers: element 3 is missing (the array has 1)"},
        {"index of a non-array", [](JsonReader& r) { r.Child("count").Index(0); }, "count: expected an array, got 3"},
        {"size of a non-array", [](JsonReader& r) { r.Child("count").ArraySize(); }, "count: expected an array, got 3"},
        {"field of an array element that is no object",
         [](JsonReader& r) { r.Child("layers").Index(0).Child("size").Int("w"); },
         "layers[0].size: expected an object, got [1,1]"},
        {"deep path", [](JsonReader& r) { r.Child("deep").Child("inner").Int("x"); },
         R"(deep.inner.x: expected an integer, got "no")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonReader reader(value, kFile);
        c.read(reader);
        EXPECT_EQ(reader.Error(), std::string(kFile) + ": " + c.error);
    }
}

TEST(JsonReader, GettersAfterAnErrorGiveNeutralValues) {
    json value = json::parse(R"({"a": "x", "b": 5})");
    JsonReader reader(value, kFile);
    EXPECT_EQ(reader.Int("a"), 0);
    EXPECT_EQ(reader.Int("b"), 5) << "good fields still read after an error";
    EXPECT_EQ(reader.IntOr("a", 7), 7);
    EXPECT_EQ(reader.Enum<LockType>("a", {{"Coin", LockType::Coin}, {"Video", LockType::Video}}), LockType::Coin);
    // Three reads of "a" failed with different expectations; the text is still that of the first,
    // the Int call.
    EXPECT_EQ(reader.Error(), R"(data/Faces/angry.json: a: expected an integer, got "x")");
}

} // namespace
} // namespace vf
