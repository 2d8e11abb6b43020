// Typed, checked reads from one JSON value of an animation or skeleton data file. Errors name the
// file and the JSON path of the bad field ("Animations/ui.json: clips[2].tracks[0].keys[1].time:
// expected a number"). Only the first error is kept; after it the reads return neutral values, so
// a loader reads on and checks Ok() once. Unknown fields are errors (Only()), so typos show.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Math.h"

namespace vf {

class JsonFields {
public:
    // Reads a whole file; false with error "<path>: cannot read the file" when it cannot.
    static bool ReadFile(const std::string& path, std::string& text, std::string& error);
    // Parses JSON text; false with error "<sourceName>: <parser message>" on bad syntax.
    static bool Parse(std::string_view text, const std::string& sourceName, nlohmann::json& out, std::string& error);

    // A number as messages show it: "0.4", not "0.400000".
    static std::string Number(float value);

    // value must outlive the reader; error receives the first problem and is shared with children.
    JsonFields(const nlohmann::json& value, const std::string& file, std::string path, std::string& error);

    bool Ok() const { return error_->empty(); }

    // This value must be an object with no fields but these.
    void Only(std::initializer_list<std::string_view> allowed);
    bool Has(const std::string& field) const;

    float Float(const std::string& field);
    float FloatOr(const std::string& field, float fallback);
    int Int(const std::string& field);
    std::string String(const std::string& field);
    std::string StringOr(const std::string& field, const std::string& fallback);
    bool BoolOr(const std::string& field, bool fallback);
    vf::Color Color(const std::string& field);
    vf::Color ColorOr(const std::string& field, vf::Color fallback);
    vf::Vector2 Vector2(const std::string& field);
    vf::Vector2 Vector2Or(const std::string& field, vf::Vector2 fallback);
    // A string naming one of the choices; absent gives the fallback.
    template <class E>
    E EnumOr(const std::string& field, E fallback, std::initializer_list<std::pair<std::string_view, E>> choices);

    // This value itself must be a string.
    std::string AsString();

    // A required field holding an object or array, to read further.
    JsonFields Child(const std::string& field);
    // An optional array field; an empty array when absent.
    JsonFields ArrayOr(const std::string& field);
    // This value must be an array; 0 otherwise.
    std::size_t Size();
    JsonFields Index(std::size_t i);
    // Calls visit(key, JsonFields) for each field of this value, which must be an object.
    template <class F>
    void ForEachField(F&& visit);

    // Records a loader's own check; field "" means this value itself.
    void Fail(const std::string& field, const std::string& message);
    const std::string& Path() const { return path_; }

private:
    std::string FieldPath(const std::string& field) const;
    const nlohmann::json* Find(const std::string& field, bool required);
    void Expected(const std::string& field, const char* what);

    const nlohmann::json* value_;
    const std::string* file_;
    std::string path_;
    std::string* error_;
};

template <class F>
void JsonFields::ForEachField(F&& visit) {
    if (!Ok()) return;
    if (!value_->is_object()) {
        Expected("", "an object");
        return;
    }
    for (const auto& [key, value] : value_->items()) {
        if (!Ok()) return;
        visit(key, JsonFields(value, *file_, FieldPath(key), *error_));
    }
}

template <class E>
E JsonFields::EnumOr(const std::string& field, E fallback,
                     std::initializer_list<std::pair<std::string_view, E>> choices) {
    const nlohmann::json* v = Find(field, false);
    if (!v) return fallback;
    std::string names;
    for (const auto& choice : choices) {
        if (v->is_string() && v->get_ref<const std::string&>() == choice.first) return choice.second;
        names += (names.empty() ? "\"" : ", \"") + std::string(choice.first) + "\"";
    }
    Fail(field, "expected one of " + names + ", got " + v->dump());
    return fallback;
}

} // namespace vf
