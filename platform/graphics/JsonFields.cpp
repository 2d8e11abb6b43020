/*
 * Wraps one JSON value with its path, plus pointers to the file name and to one error string
 * shared by the whole tree of readers. Field reads go through Find, which gives null once that
 * string is filled, so a failure in one child also stops its parent and siblings. Child, ArrayOr
 * and Index build further readers with a longer path; these point at a static null or empty array
 * when there is no value, so a loader can read on after an error.
 */
#include "platform/graphics/JsonFields.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace vf {
namespace {
const nlohmann::json& Null() {
    static const nlohmann::json null;
    return null;
}
} // namespace

bool JsonFields::ReadFile(const std::string& path, std::string& text, std::string& error) {
    // Binary mode keeps the bytes as they are in the file. An empty file is no error here: text
    // becomes empty and the result is true.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the file";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool JsonFields::Parse(std::string_view text, const std::string& sourceName, nlohmann::json& out, std::string& error) {
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        error = sourceName + ": " + e.what();
        return false;
    }
}

std::string JsonFields::Number(float value) {
    char text[32];
    // %g keeps six significant digits, which hides float rounding: 0.1f prints as 0.1. Large
    // values switch to an exponent, 1234567 giving 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Only the path is owned; the file name and the error string are held by pointer and must outlive
// the reader and its children too.
JsonFields::JsonFields(const nlohmann::json& value, const std::string& file, std::string path, std::string& error)
    : value_(&value), file_(&file), path_(std::move(path)), error_(&error) {}

std::string JsonFields::FieldPath(const std::string& field) const {
    if (field.empty()) return path_.empty() ? "(top)" : path_;
    return path_.empty() ? field : path_ + "." + field;
}

void JsonFields::Fail(const std::string& field, const std::string& message) {
    if (!error_->empty()) return;
    *error_ = *file_ + ": " + FieldPath(field) + ": " + message;
}

void JsonFields::Expected(const std::string& field, const char* what) {
    const nlohmann::json* v = field.empty() ? value_ : (value_->is_object() && value_->contains(field) ? &(*value_)[field] : nullptr);
    Fail(field, std::string("expected ") + what + (v ? ", got " + v->dump() : ""));
}

void JsonFields::Only(std::initializer_list<std::string_view> allowed) {
    if (!Ok()) return;
    if (!value_->is_object()) {
        Expected("", "an object");
        return;
    }
    for (const auto& [key, unused] : value_->items()) {
        bool known = false;
        for (std::string_view name : allowed) known = known || key == name;
        if (!known) {
            Fail(key, "unknown field");
            return;
        }
    }
}

// A field set to null counts as absent, as it does in Find.
bool JsonFields::Has(const std::string& field) const {
    return value_->is_object() && value_->contains(field) && !(*value_)[field].is_null();
}

// Null means absent or failed. Callers need not tell the two apart, since a missing required field
// has been reported by then, and they return their neutral value or fallback.
const nlohmann::json* JsonFields::Find(const std::string& field, bool required) {
    if (!Ok()) return nullptr;
    if (!value_->is_object()) {
        Expected("", "an object");
        return nullptr;
    }
    auto it = value_->find(field);
    if (it == value_->end() || it->is_null()) {
        if (required) Fail(field, "missing");
        return nullptr;
    }
    return &*it;
}

float JsonFields::Float(const std::string& field) {
    const nlohmann::json* v = Find(field, true);
    if (!v) return 0;
    if (!v->is_number() || !std::isfinite(v->get<double>())) {
        Expected(field, "a number");
        return 0;
    }
    return v->get<float>();
}

// A present field of the wrong type is reported, not replaced by the fallback: "0.4" in quotes is
// an error. Once an error is recorded, a present field gives 0, as Float does.
float JsonFields::FloatOr(const std::string& field, float fallback) { return Has(field) ? Float(field) : fallback; }

int JsonFields::Int(const std::string& field) {
    const nlohmann::json* v = Find(field, true);
    if (!v) return 0;
    // Tests the stored type, not the value: 2 passes, while 2.0 is stored as floating point and
    // does not.
    if (!v->is_number_integer()) {
        Expected(field, "a whole number");
        return 0;
    }
    return v->get<int>();
}

std::string JsonFields::String(const std::string& field) {
    const nlohmann::json* v = Find(field, true);
    if (!v) return {};
    if (!v->is_string()) {
        Expected(field, "a string");
        return {};
    }
    return v->get<std::string>();
}

std::string JsonFields::StringOr(const std::string& field, const std::string& fallback) {
    return Has(field) ? String(field) : fallback;
}

bool JsonFields::BoolOr(const std::string& field, bool fallback) {
    const nlohmann::json* v = Find(field, false);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        Expected(field, "true or false");
        return fallback;
    }
    return v->get<bool>();
}

Color JsonFields::Color(const std::string& field) {
    const nlohmann::json* v = Find(field, true);
    vf::Color c;
    if (!v) return c;
    if (!v->is_string() || !vf::Color::FromHex(v->get_ref<const std::string&>().c_str(), c)) {
        Expected(field, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
        // A fresh colour, so the result does not depend on what FromHex left in c.
        return {};
    }
    return c;
}

Color JsonFields::ColorOr(const std::string& field, vf::Color fallback) { return Has(field) ? Color(field) : fallback; }

Vector2 JsonFields::Vector2(const std::string& field) {
    const nlohmann::json* v = Find(field, true);
    if (!v) return {};
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
        Expected(field, "[x, y]");
        return {};
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

Vector2 JsonFields::Vector2Or(const std::string& field, vf::Vector2 fallback) {
    return Has(field) ? Vector2(field) : fallback;
}

std::string JsonFields::AsString() {
    if (!Ok()) return {};
    if (!value_->is_string()) {
        Expected("", "a string");
        return {};
    }
    return value_->get<std::string>();
}

JsonFields JsonFields::Child(const std::string& field) {
    const nlohmann::json* v = Find(field, true);
    // When v is null an error is already recorded, so field reads on the new reader give neutral
    // values.
    return JsonFields(v ? *v : Null(), *file_, FieldPath(field), *error_);
}

JsonFields JsonFields::ArrayOr(const std::string& field) {
    // Static because the returned reader keeps a pointer to it.
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json* v = Find(field, false);
    return JsonFields(v ? *v : empty, *file_, FieldPath(field), *error_);
}

// Gives 0 after an error, which ends a loader's loop over the array.
std::size_t JsonFields::Size() {
    if (!Ok()) return 0;
    if (!value_->is_array()) {
        Expected("", "an array");
        return 0;
    }
    return value_->size();
}

// An index past the end records no error by itself: the new reader stands on null, and AsString on
// it, for example, reports "expected a string, got null" at that index.
JsonFields JsonFields::Index(std::size_t i) {
    const nlohmann::json* v = Ok() && value_->is_array() && i < value_->size() ? &(*value_)[i] : &Null();
    return JsonFields(*v, *file_, path_ + "[" + std::to_string(i) + "]", *error_);
}

} // namespace vf
