// Typed access to one JSON value of a game data file, with errors that name the file and the field
// ("data/Faces/angry.json: lockType: expected \"Coin\" or \"Video\", got \"Gold\""). Every loader
// reads its records through it and turns the outcome into a Result with Finish().
//
// Only the first error is kept (later ones are usually consequences of it); after an error the
// getters keep returning neutral values, so a loader may read on and check Ok() once at the end.
// Readers made by Child() and Index() share their parent's error. A reader points into the json it
// was made from, which must outlive it. Nothing here throws.
#pragma once

#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/store/Result.h"

namespace vf {

class JsonReader {
public:
    // file is the name shown in messages; path is the JSON path of value inside it ("" at the top).
    JsonReader(const nlohmann::json& value, std::string file, std::string path = "");

    // Required fields of an object: a missing field or a wrong type is an error.
    int Int(const std::string& field);
    float Float(const std::string& field); // any JSON number
    bool Bool(const std::string& field);
    std::string String(const std::string& field);
    vf::Color Color(const std::string& field);     // "#rrggbb" or "#rrggbbaa"
    vf::Vector2 Vector2(const std::string& field); // [x, y]
    // A string that must be one of the names; gives the matching value.
    template <class E>
    E Enum(const std::string& field, std::initializer_list<std::pair<std::string_view, E>> choices);

    // Optional fields: absent or null gives the fallback, anything else must have the right type.
    int IntOr(const std::string& field, int fallback);
    float FloatOr(const std::string& field, float fallback);
    bool BoolOr(const std::string& field, bool fallback);
    std::string StringOr(const std::string& field, const std::string& fallback);
    vf::Color ColorOr(const std::string& field, vf::Color fallback);
    vf::Vector2 Vector2Or(const std::string& field, vf::Vector2 fallback);
    // A list of at least `minimum` [x, y] points.
    std::vector<vf::Vector2> Points(const std::string& field, size_t minimum);
    template <class E>
    E EnumOr(const std::string& field, E fallback, std::initializer_list<std::pair<std::string_view, E>> choices);

    // True when this value is an object with the field present and not null.
    bool Has(const std::string& field) const;
    // The value of a required field, to read nested objects and arrays.
    JsonReader Child(const std::string& field);
    // The element count of this value, which must be an array.
    size_t ArraySize();
    // Element i of this value, which must be an array with more than i elements.
    JsonReader Index(size_t i);

    // Records a loader's own check against a field ("" for this value itself) as the error.
    void Reject(const std::string& field, const std::string& message);
    // Rejects the first field of this object that is not one of `known`, naming the ones expected:
    // a typo in a field name would otherwise silently keep a default.
    void OnlyFields(std::initializer_list<std::string_view> known);

    bool Ok() const { return error_->empty(); }
    // The first error as "<file>: <path>: <message>", empty when there is none.
    const std::string& Error() const { return *error_; }
    // value when every read so far succeeded, else the first error.
    template <class T>
    Result<T> Finish(T value) const {
        if (!Ok()) return vf::Fail(*error_);
        return Result<T>(std::move(value));
    }

    const nlohmann::json& Json() const { return *value_; }
    const std::string& File() const { return file_; }
    const std::string& Path() const { return path_; }

private:
    JsonReader(const nlohmann::json& value, std::string file, std::string path, std::shared_ptr<std::string> error);

    std::string FieldPath(const std::string& field) const;
    // The field's value; null when absent (an error too when required) or when this is no object.
    const nlohmann::json* Find(const std::string& field, bool required, const char* expected);
    void Mismatch(const std::string& field, const char* expected, const nlohmann::json& got);
    int Choose(const std::string& field, const std::vector<std::string_view>& names, bool required);

    int ReadInt(const std::string& field, bool required, int fallback);
    float ReadFloat(const std::string& field, bool required, float fallback);
    bool ReadBool(const std::string& field, bool required, bool fallback);
    std::string ReadString(const std::string& field, bool required, const std::string& fallback);
    vf::Color ReadColor(const std::string& field, bool required, vf::Color fallback);
    vf::Vector2 ReadVector2(const std::string& field, bool required, vf::Vector2 fallback);

    const nlohmann::json* value_;
    std::string file_;
    std::string path_;
    std::shared_ptr<std::string> error_;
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

} // namespace vf
