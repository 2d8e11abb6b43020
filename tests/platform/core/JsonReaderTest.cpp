/*
 * Parses small JSON texts, reads them through a reader and compares both the values returned and
 * the exact error messages. A reader stands at one value and knows its path; readers for children
 * and elements are made from it and report their errors back to it. Getters do not stop at an
 * error but return a fallback or neutral value, so a test can read on and look at the collected
 * errors afterwards. By default the first error is kept, while another mode keeps them all in the
 * order the reads found them. The last test also covers parsing and reading real files from a
 * temporary directory.
 */
#include "platform/core/JsonReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace vf {
namespace {

using nlohmann::json;

enum class LockType { Coin, Video };

// Serves purely as the label that starts each error message; no file of this name is opened here.
const char* kFile = "data/Faces/angry.json";

TEST(JsonReader, ReadsEveryFieldType) {
    json value = json::parse(R"({
        "price": 250, "negative": -3, "scale": 1.5, "whole": 2, "unlocked": true, "title": "Angry",
        "tint": "#ff8000", "glow": "#00ff0080", "offset": [1.5, -2], "lockType": "Video"
    })");
    JsonReader reader(value, kFile);
    EXPECT_EQ(reader.Int("price"), 250);
    EXPECT_EQ(reader.Int("negative"), -3);
    EXPECT_EQ(reader.Float("scale"), 1.5f);
    EXPECT_EQ(reader.Float("whole"), 2.0f) << "an integer is a fine float";
    EXPECT_TRUE(reader.Bool("unlocked"));
    EXPECT_EQ(reader.String("title"), "Angry");
    // Six hex digits leave alpha at 1, while eight digits supply it. The byte 80 is 128, hence 128
    // / 255 rather than exactly one half.
    EXPECT_EQ(reader.Color("tint"), Color(1.0f, 128 / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(reader.Color("glow"), Color(0.0f, 1.0f, 0.0f, 128 / 255.0f));
    EXPECT_EQ(reader.Vector2("offset"), Vector2(1.5f, -2.0f));
    // The table passed in maps the strings accepted in the file to enum values, and its names also
    // supply the wording of the error when nothing matches.
    EXPECT_EQ(reader.Enum<LockType>("lockType", {{"Coin", LockType::Coin}, {"Video", LockType::Video}}),
              LockType::Video);
    EXPECT_TRUE(reader.Ok()) << reader.Error();
    EXPECT_EQ(reader.Error(), "");
}

TEST(JsonReader, OptionalFieldsFallBackOnlyWhenAbsentOrNull) {
    // One field for each state that matters: present and valid, present but null, and present with
    // the wrong type. A fourth, absent, is any name not listed.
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
    // Null counts as not having the field, in line with the fallback given for it above.
    EXPECT_FALSE(reader.Has("nothing"));
    EXPECT_FALSE(reader.Has("absent"));
    EXPECT_TRUE(reader.Ok()) << reader.Error();

    // The fallback is returned here too, so the return value alone cannot tell a caller that the
    // field was bad; the error has to be checked.
    EXPECT_EQ(reader.IntOr("wrong", 9), 9);
    EXPECT_EQ(reader.Error(), "data/Faces/angry.json: wrong: expected an integer, got \"4\"")
        << "a present value of the wrong type is an error even when the field is optional";
}

TEST(JsonReader, ErrorsNameTheFileTheFieldAndWhatWasFound) {
    struct Case {
        const char* name;
        std::string json;
        std::function<void(JsonReader&)> read;
        std::string error;
    };
    const auto lock = [](JsonReader& r) {
        r.Enum<LockType>("lockType", {{"Coin", LockType::Coin}, {"Video", LockType::Video}});
    };
    // The expected texts leave out the file name, which the loop below puts in front. A null in a
    // required field reads as missing, not as a wrong type. The long string is cut to 60
    // characters before the dots: the opening quote and 59 letters. Range errors state the limit
    // in the same words as the type error, and a missing field with limits names its range as
    // well.
    const Case cases[] = {
        {"enum", R"({"lockType": "Gold"})", lock, R"(lockType: expected "Coin" or "Video", got "Gold")"},
        {"enum of three", R"({"hand": 1})",
         [](JsonReader& r) {
             // The target type need not be an enum. With three names the message separates them
             // with a comma and puts "or" before the last.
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
        {"unknown field", R"({"radius": 1, "radious": 2})",
         [](JsonReader& r) { r.OnlyFields({"center", "radius", "fill"}); },
         R"(radious: unknown field (expected "center", "radius" or "fill"))"},
        {"number out of its range", R"({"sustain": 1.5})",
         [](JsonReader& r) { r.FloatOr("sustain", 0, Limits::Between(0, 1)); },
         "sustain: expected a number from 0 to 1, got 1.5"},
        {"integer out of its range", R"({"bits": 20})", [](JsonReader& r) { r.Int("bits", Limits::Between(1, 16)); },
         "bits: expected an integer from 1 to 16, got 20"},
        {"not above the limit", R"({"radius": 0})", [](JsonReader& r) { r.Float("radius", Limits::Above(0)); },
         "radius: expected a number above 0, got 0"},
        {"below the limit", R"({"price": -1})", [](JsonReader& r) { r.IntOr("price", 100, Limits::AtLeast(0)); },
         "price: expected an integer 0 or more, got -1"},
        {"limit with a reason", R"({"killY": -20})",
         [](JsonReader& r) { r.FloatOr("killY", -40, Limits::AtMost(-30).Because("below all the ground")); },
         "killY: expected a number -30 or less (below all the ground), got -20"},
        {"missing number with a range", R"({})", [](JsonReader& r) { r.Float("cutoff", Limits::Between(10, 20000)); },
         "cutoff: missing (expected a number from 10 to 20000)"},
        {"vector out of its range", R"({"size": [1, 0]})", [](JsonReader& r) { r.Vector2("size", Limits::Above(0)); },
         "size: expected [x, y] with both numbers above 0, got [1,0]"},
        {"negative seed", R"({"seed": -3})", [](JsonReader& r) { r.Uint64Or("seed", 1); },
         "seed: expected an integer 0 or more, got -3"},
        {"too few points", R"({"points": [[0, 0], [1, 0]]})", [](JsonReader& r) { r.Points("points", 3); },
         "points: expected at least 3 points, got 2"},
        {"bad point", R"({"points": [[0, 0], [1, 0], [1, "x"]]})", [](JsonReader& r) { r.Points("points", 3); },
         R"(points[2]: expected [x, y] with two numbers, got [1,"x"])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json value = json::parse(c.json);
        // A new reader for each case, since a reader keeps its first error and would otherwise
        // hide the messages of later cases.
        JsonReader reader(value, kFile);
        c.read(reader);
        EXPECT_FALSE(reader.Ok());
        EXPECT_EQ(reader.Error(), std::string(kFile) + ": " + c.error);
    }
}

TEST(JsonReader, NestedReadersReportTheFullPathAndShareTheFirstError) {
    json value = json::parse(R"({"layers": [{"color": "#ffffff"}, {"color": "blue"}], "name": 3})");
    JsonReader reader(value, kFile);
    // A child reader carries its path with it, so an error found two levels down can still name
    // the whole way from the root.
    JsonReader layers = reader.Child("layers");
    ASSERT_EQ(layers.ArraySize(), 2u);
    EXPECT_EQ(layers.Index(0).Color("color"), Color::White());
    EXPECT_TRUE(reader.Ok());
    JsonReader second = layers.Index(1);
    EXPECT_EQ(second.Path(), "layers[1]");
    // The colour "blue" is present but invalid, so the fallback comes back and the error is
    // recorded under layers[1].color.
    EXPECT_EQ(second.ColorOr("color", Color::Black()), Color::Black());
    // The name is a number, so this is a second error. In the default mode it does not replace the
    // one already kept.
    reader.String("name");
    EXPECT_EQ(reader.Error(),
              R"(data/Faces/angry.json: layers[1].color: expected a colour "#rrggbb" or "#rrggbbaa", got "blue")")
        << "the first error is the one kept, and the parent sees it";
    // Finish hands over its argument only if the reading was clean; here it gives the reader's
    // error instead.
    Result<int> result = reader.Finish(1);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error(), reader.Error());
}

// Covers errors in the shape of the document, met while moving through children and elements
// rather than in a single field. The calls are chained, so reading must be able to carry on from a
// child that is missing or of the wrong kind.
TEST(JsonReader, StructureErrors) {
    json value = json::parse(R"({"layers": [{"size": [1, 1]}], "count": 3, "deep": {"inner": {"x": "no"}}})");
    struct Case {
        const char* name;
        std::function<void(JsonReader&)> read;
        std::string error;
    };
    // In the first case "shapes" is absent, and the Index and Int calls that follow must not
    // disturb that first message. An index past the end is reported on the array with its size,
    // not on the element.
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
        {"element that should be a string", [](JsonReader& r) { r.Child("layers").Index(0).AsString(); },
         R"(layers[0]: expected a string, got {"size":[1,1]})"},
        {"fields of a non-object", [](JsonReader& r) { r.Child("count").ForEachField([](auto&&...) {}); },
         "count: expected an object, got 3"},
        {"optional array of the wrong kind", [](JsonReader& r) { r.ArrayOr("deep").ArraySize(); },
         R"(deep: expected an array, got {"inner":{"x":"no"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The parsed value is shared by all cases, but errors belong to the reader, so each case
        // starts without any.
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
    // An optional getter gives its own fallback after a type error, where the required one above
    // gives 0.
    EXPECT_EQ(reader.IntOr("a", 7), 7);
    // Coin is both the first name in the table and the zero value, so this expectation fits either
    // choice of neutral value.
    EXPECT_EQ(reader.Enum<LockType>("a", {{"Coin", LockType::Coin}, {"Video", LockType::Video}}), LockType::Coin);
    EXPECT_EQ(reader.Error(), R"(data/Faces/angry.json: a: expected an integer, got "x")");
}

TEST(JsonReader, KeepingEveryErrorReportsEachOnItsOwnLine) {
    json value = json::parse(R"({"name": 3, "parts": [{"mass": -1}, {"mass": 2}, {"mass": "x"}], "typo": 1})");
    // Runs the same reads in either mode, so that the two results differ only in how many errors
    // are kept.
    auto read = [&](JsonErrors keep) {
        JsonReader reader(value, kFile, keep);
        // The check for unknown fields comes first, which is why the message about "typo" leads
        // the list and is the one kept in first-error mode.
        reader.OnlyFields({"name", "parts"});
        reader.String("name");
        JsonReader parts = reader.Child("parts");
        // The middle part has a mass of 2, which is allowed, so the expected list goes from
        // parts[0] straight to parts[2].
        for (size_t i = 0; i < parts.ArraySize(); ++i) parts.Index(i).Float("mass", Limits::AtLeast(0));
        return reader.Finish(0);
    };
    const std::vector<std::string> all = {
        "data/Faces/angry.json: typo: unknown field (expected \"name\" or \"parts\")",
        "data/Faces/angry.json: name: expected a string, got 3",
        "data/Faces/angry.json: parts[0].mass: expected a number 0 or more, got -1",
        "data/Faces/angry.json: parts[2].mass: expected a number 0 or more, got \"x\""};
    Result<int> everything = read(JsonErrors::All);
    ASSERT_FALSE(everything.Ok());
    // Messages are joined by a newline, with none after the last.
    EXPECT_EQ(everything.Error(), all[0] + "\n" + all[1] + "\n" + all[2] + "\n" + all[3]);
    Result<int> first = read(JsonErrors::First);
    ASSERT_FALSE(first.Ok());
    EXPECT_EQ(first.Error(), all[0]);

    // Reads mass before name, the reverse of the order above, to show that errors follow the reads
    // and not the layout of the file. Nothing is said about "typo" because OnlyFields is not
    // called on this reader.
    JsonReader reader(value, kFile, JsonErrors::All);
    reader.Child("parts").Index(0).Float("mass", Limits::AtLeast(0));
    reader.String("name");
    EXPECT_EQ(reader.Errors(), (std::vector<std::string>{all[2], all[1]})) << "in the order they were found";
}

TEST(JsonReader, OkTellsWhetherThisValueAndWhatIsReadBelowItWereClean) {
    json value = json::parse(R"({"a": {"x": 1, "inner": {"y": "no"}}, "b": {"x": 2}})");
    // Both modes must agree, since counting errors is separate from keeping their messages.
    for (JsonErrors keep : {JsonErrors::First, JsonErrors::All}) {
        SCOPED_TRACE(keep == JsonErrors::First ? "first error" : "every error");
        JsonReader reader(value, kFile, keep);
        // All the child readers are made before anything fails, so the checks below show that
        // later errors reach readers that already exist.
        JsonReader a = reader.Child("a");
        JsonReader b = reader.Child("b");
        JsonReader inner = a.Child("inner");
        EXPECT_EQ(a.Int("x"), 1);
        // The count before and after a read tells whether that stretch of reading added errors,
        // even if the value had some already.
        const int before = a.ErrorCount();
        inner.Int("y");
        EXPECT_EQ(a.ErrorCount(), before + 1) << "an error below counts in every enclosing value";
        // The object b has no z, which makes the second error in total. It counts at the root even
        // when only the first message is kept.
        b.Int("z");
        EXPECT_FALSE(inner.Ok());
        EXPECT_FALSE(a.Ok());
        EXPECT_FALSE(b.Ok());
        EXPECT_FALSE(reader.Ok());
        EXPECT_EQ(reader.ErrorCount(), 2);
        // State belongs to the reader and not to the JSON value: z was reported through b, yet a
        // second reader at the same place has seen no error.
        JsonReader untouched = reader.Child("b");
        EXPECT_TRUE(untouched.Ok()) << "a fresh reader of the same value starts clean";
    }
}

TEST(JsonReader, AMissingOrMisshapenValueIsReportedOnce) {
    json value = json::parse(R"({"envelope": 5, "layers": {"a": 1}})");
    JsonReader reader(value, kFile, JsonErrors::All);
    // The number 5 stands where an object should be. The three reads that follow would each fail
    // for the same reason, but one message is enough.
    JsonReader envelope = reader.Child("envelope");
    envelope.OnlyFields({"attack", "decay"});
    envelope.FloatOr("attack", 0);
    envelope.FloatOr("decay", 0);
    // The field is absent, so it is reported as missing once, and neither the read of halfWidth
    // nor the deeper one through "inner" adds to it.
    JsonReader bounds = reader.Child("bounds");
    bounds.Float("halfWidth");
    bounds.Child("inner").Int("x");
    JsonReader layers = reader.Child("layers");
    // An object where an array belongs: two element reads and a size query together yield a single
    // error. The loop bound is fixed because the size of a non-array would not give any elements
    // to visit.
    for (size_t i = 0; i < 2; ++i) layers.Index(i).AsString();
    layers.ArraySize();
    EXPECT_EQ(reader.Errors(), (std::vector<std::string>{
                                   "data/Faces/angry.json: envelope: expected an object, got 5",
                                   "data/Faces/angry.json: bounds: missing (expected a value)",
                                   "data/Faces/angry.json: layers: expected an array, got {\"a\":1}"}));
}

TEST(JsonReader, FieldsOfAnObjectAndOptionalArrays) {
    json value = json::parse(R"({"bones": {"arm": [1], "leg": [2, 3]}})");
    JsonReader reader(value, kFile);
    std::vector<std::string> seen;
    // The callback receives each field's name together with a reader already standing at its
    // value, so the path includes both the parent and the name.
    reader.Child("bones").ForEachField([&](const std::string& name, JsonReader keys) {
        seen.push_back(name + ":" + keys.Path() + ":" + std::to_string(keys.ArraySize()));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"arm:bones.arm:1", "leg:bones.leg:2"}));
    // An absent optional array acts as an empty one: a loop over its size does nothing and no
    // error is recorded. It still knows its path.
    JsonReader absent = reader.ArrayOr("events");
    EXPECT_EQ(absent.ArraySize(), 0u);
    EXPECT_EQ(absent.Path(), "events");
    EXPECT_TRUE(reader.Ok()) << reader.Error();
}

TEST(JsonReader, NumbersAreShownAsWrittenAndLimitsHoldAtFloatPrecision) {
    // Widened to a double, 0.4f is about 0.400000006, so the text has to come from the shortest
    // form that fits a float, not from all the digits of the double.
    EXPECT_EQ(JsonReader::Number(0.4f), "0.4");
    EXPECT_EQ(JsonReader::Number(-3.25), "-3.25");
    EXPECT_EQ(JsonReader::Number(12), "12");
    EXPECT_EQ(JsonReader::Number(20000), "20000");
    EXPECT_EQ(Limits::Between(0.2f, 3.0f).Text(), "from 0.2 to 3");
    EXPECT_EQ(Limits::Above(0).Because("or it is invisible").Text(), "above 0 (or it is invisible)");

    // The values a file states at the very edge of a range are inside it, whichever way the limit
    // was written: 0.01 against 0.01 (a double), 0.2 against 0.2f (a float).
    json value = json::parse(R"({"duty": 0.01, "mass": 0.2, "over": 3.0001})");
    // Keeps every error, so that a failure on one edge value would not hide a failure on the
    // other.
    JsonReader reader(value, kFile, JsonErrors::All);
    // As a float, 0.01 is slightly below the double 0.01, so comparing the two directly would
    // reject a value that sits exactly on the limit.
    EXPECT_FLOAT_EQ(reader.Float("duty", Limits::Between(0.01, 0.99)), 0.01f);
    // The opposite case: 0.2f is slightly above the double 0.2, so the value as parsed would fall
    // just under this limit.
    EXPECT_FLOAT_EQ(reader.Float("mass", Limits::Between(0.2f, 3.0f)), 0.2f);
    EXPECT_TRUE(reader.Ok()) << reader.Error();
    // Comparing at float precision is not a loose tolerance: 3.0001 is still a different float
    // from 3 and is refused.
    reader.Float("over", Limits::Between(0.2f, 3.0f));
    EXPECT_EQ(reader.Error(), "data/Faces/angry.json: over: expected a number from 0.2 to 3, got 3.0001");
}

TEST(JsonReader, ParsingAndReadingFilesNameTheFile) {
    Result<json> parsed = JsonReader::Parse(R"({"layers": [1, 2]})", "face.json");
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_EQ((*parsed)["layers"].size(), 2u);

    // The value after "shape" is left out on the third line of the text, so the message must count
    // lines from 1.
    Result<json> broken = JsonReader::Parse("{\n  \"layers\": [\n    {\"shape\": }\n  ]\n}", "face.json");
    ASSERT_FALSE(broken.Ok());
    // Finding the prefix at position 0 is a test for "starts with"; the column and the parser's
    // own wording after it are left open.
    EXPECT_EQ(broken.Error().rfind("face.json: parse error at line 3, column ", 0), 0u) << broken.Error();
    EXPECT_EQ(JsonReader::Parse("", "empty.json").Error(),
              "empty.json: parse error at line 1, column 1: syntax error while parsing value - unexpected end of "
              "input; expected '[', '{', or a literal");

    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vexfold_json_reader_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, destroyed at the end of this statement, so the text is written
    // out and the file closed before it is read.
    std::ofstream(dir / "good.json") << R"({"order": 3})";
    // The second argument is the name used in errors, separate from the path that is opened.
    Result<json> good = JsonReader::ReadFile((dir / "good.json").string(), "data/good.json");
    ASSERT_TRUE(good.Ok()) << good.Error();
    EXPECT_EQ((*good)["order"], 3);
    std::string missing = (dir / "missing.json").string();
    // With no name given, the path itself appears in the message; the call after this one shows
    // the given name taking its place.
    EXPECT_EQ(JsonReader::ReadFile(missing).Error(), missing + ": cannot be read (No such file or directory)");
    EXPECT_EQ(JsonReader::ReadFile(missing, "data/missing.json").Error(),
              "data/missing.json: cannot be read (No such file or directory)");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace vf
