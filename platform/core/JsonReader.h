// Typed, checked access to one JSON value of a data file, with errors that name the file and the
// field ("data/Faces/angry.json: lockType: expected \"Coin\" or \"Video\", got \"Gold\""). Every
// loader of game data (and of saved records) reads through it and turns the outcome into a Result
// with Finish().
//
// A reader keeps either the first error only (later ones are often its consequences) or every
// error, so a broken data file reports all its problems at once. A failed read records its error
// and gives a neutral value or the fallback, so a loader reads on; Ok() tells whether this value and
// everything read below it were clean, so a loader skips just the checks that build on a bad part.
// Readers made by Child(), Index() and ForEachField() share their parent's errors. A reader points
// into the json it was made from, which must outlive it. Nothing here throws.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Result.h"

namespace vf {

// Which errors a reader keeps.
enum class JsonErrors { First, All };

// The range a number must lie in. Messages show it as "from 0 to 1", "0 or more", "above 0" or
// "-30 or less", followed by the reason when one is given.
struct Limits {
    static Limits Between(double low, double high) { return {low, high, false, {}}; }
    static Limits AtLeast(double low) { return {low, kNone, false, {}}; }
    static Limits Above(double low) { return {low, kNone, true, {}}; }
    static Limits AtMost(double high) { return {-kNone, high, false, {}}; }
    // The same range with a reason: "expected a number 20 or more (the walls stand ...), got 18".
    Limits Because(std::string reason) const { return {low, high, lowOpen, std::move(reason)}; }

    bool Admits(double value) const;
    std::string Text() const;

    static constexpr double kNone = std::numeric_limits<double>::infinity();
    double low = -kNone;
    double high = kNone;
    bool lowOpen = false; // above low rather than from it
    std::string why;
};

class JsonReader {
public:
    // The parsed text; errors read "<file>: parse error at line L, column C: <what went wrong>".
    static Result<nlohmann::json> Parse(std::string_view text, const std::string& file);
    // The parsed file at path, named `file` in messages (the path itself when empty).
    static Result<nlohmann::json> ReadFile(const std::string& path, const std::string& file = "");
    // A number as messages show it: "0.4", not "0.400000".
    static std::string Number(double value);

    // file is the name shown in messages; the reader stands for the top of the file.
    JsonReader(const nlohmann::json& value, std::string file, JsonErrors keep = JsonErrors::First);

    // Required fields of an object: a missing field or a wrong type is an error.
    int Int(const std::string& field);
    int Int(const std::string& field, const Limits& limits);
    float Float(const std::string& field); // any JSON number within float range
    float Float(const std::string& field, const Limits& limits);
    bool Bool(const std::string& field);
    std::string String(const std::string& field);
    vf::Color Color(const std::string& field);     // "#rrggbb" or "#rrggbbaa"
    vf::Vector2 Vector2(const std::string& field); // [x, y]
    vf::Vector2 Vector2(const std::string& field, const Limits& limits); // both numbers in the limits
    // A string that must be one of the names; gives the matching value.
    template <class E>
    E Enum(const std::string& field, std::initializer_list<std::pair<std::string_view, E>> choices);
    // A list of at least `minimum` [x, y] points.
    std::vector<vf::Vector2> Points(const std::string& field, size_t minimum);

    // Optional fields: absent or null gives the fallback, anything else must have the right type
    // (and lie in the limits).
    int IntOr(const std::string& field, int fallback);
    int IntOr(const std::string& field, int fallback, const Limits& limits);
    std::uint64_t Uint64Or(const std::string& field, std::uint64_t fallback); // an integer 0 or more
    float FloatOr(const std::string& field, float fallback);
    float FloatOr(const std::string& field, float fallback, const Limits& limits);
    bool BoolOr(const std::string& field, bool fallback);
    std::string StringOr(const std::string& field, const std::string& fallback);
    vf::Color ColorOr(const std::string& field, vf::Color fallback);
    vf::Vector2 Vector2Or(const std::string& field, vf::Vector2 fallback);
    template <class E>
    E EnumOr(const std::string& field, E fallback, std::initializer_list<std::pair<std::string_view, E>> choices);

    // This value itself, for the elements of an array.
    bool AsBool();
    std::string AsString();
    vf::Color AsColor();

    // True when this value is an object with the field present and not null.
    bool Has(const std::string& field) const;
    // The value of a required field, to read nested objects and arrays.
    JsonReader Child(const std::string& field);
    // The value of an optional field that holds an array; an empty array when absent.
    JsonReader ArrayOr(const std::string& field);
    // The element count of this value, which must be an array.
    size_t ArraySize();
    // Element i of this value, which must be an array with more than i elements.
    JsonReader Index(size_t i);
    // Calls visit(name, reader) for each field of this value, which must be an object.
    template <class F>
    void ForEachField(F&& visit);

    // Records a loader's own check against a field ("" for this value itself) as an error.
    void Reject(const std::string& field, const std::string& message);
    // Rejects every field of this object that is not one of `known`, naming the ones expected: a
    // typo in a field name would otherwise silently keep a default.
    void OnlyFields(const std::vector<std::string_view>& known);

    // No error in this value or anything read below it.
    bool Ok() const { return scope_->errors == 0; }
    // The errors found in this value and below it so far: a loader compares two counts to tell
    // whether the reads between them went well.
    int ErrorCount() const { return scope_->errors; }
    // Errors of the whole file kept so far, one per line as "<file>: <path>: <message>"; empty when
    // there is none.
    const std::string& Error() const { return errors_->text; }
    const std::vector<std::string>& Errors() const { return errors_->lines; }
    // value when no error was found anywhere in the file, else the errors.
    template <class T>
    Result<T> Finish(T value) const {
        if (!errors_->lines.empty()) return vf::Fail(errors_->text);
        return Result<T>(std::move(value));
    }

    const nlohmann::json& Json() const { return *value_; }
    const std::string& File() const { return errors_->file; }
    const std::string& Path() const { return path_; }

private:
    struct FileErrors {
        std::string file;
        JsonErrors keep = JsonErrors::First;
        std::vector<std::string> lines;
        std::string text;
    };
    // A value and the ones read below it; every error counts in its scope and all enclosing ones.
    struct Scope {
        std::shared_ptr<Scope> parent;
        int errors = 0;
        bool kindReported = false; // "expected an object" (or array) is said once per value
    };

    JsonReader(const nlohmann::json& value, std::string path, const JsonReader& parent);
    // A reader for a value that is missing, its error already reported: reads of it add no more.
    static JsonReader Missing(std::string path, const JsonReader& parent);

    std::string FieldPath(const std::string& field) const;
    // The field's value ("" for this value); null when absent (an error too when required).
    const nlohmann::json* Find(const std::string& field, bool required, const std::string& expected);
    void Mismatch(const std::string& field, const std::string& expected, const nlohmann::json& got);
    // This value is not the object or array it should be.
    void WrongKind(const char* expected);
    int Choose(const std::string& field, const std::vector<std::string_view>& names, bool required);

    int ReadInt(const std::string& field, bool required, int fallback, const Limits* limits);
    float ReadFloat(const std::string& field, bool required, float fallback, const Limits* limits);
    bool ReadBool(const std::string& field, bool required, bool fallback);
    std::string ReadString(const std::string& field, bool required, const std::string& fallback);
    vf::Color ReadColor(const std::string& field, bool required, vf::Color fallback);
    vf::Vector2 ReadVector2(const std::string& field, bool required, vf::Vector2 fallback, const Limits* limits);

    const nlohmann::json* value_;
    std::string path_;
    std::shared_ptr<FileErrors> errors_;
    std::shared_ptr<Scope> scope_;
};

template <class E>
E JsonReader::Enum(const std::string& field, std::initializer_list<std::pair<std::string_view, E>> choices) {
    assert(choices.size() > 0);
    std::vector<std::string_view> names;
    for (const auto& choice : choices) names.push_back(choice.first);
    int index = Choose(field, names, true);
    return (choices.begin() + (index < 0 ? 0 : index))->second;
}

template <class E>
E JsonReader::EnumOr(const std::string& field, E fallback,
                     std::initializer_list<std::pair<std::string_view, E>> choices) {
    std::vector<std::string_view> names;
    for (const auto& choice : choices) names.push_back(choice.first);
    int index = Choose(field, names, false);
    return index < 0 ? fallback : (choices.begin() + index)->second;
}

template <class F>
void JsonReader::ForEachField(F&& visit) {
    if (!value_->is_object()) {
        WrongKind("an object");
        return;
    }
    for (auto it = value_->begin(); it != value_->end(); ++it)
        visit(it.key(), JsonReader(it.value(), FieldPath(it.key()), *this));
}

} // namespace vf
