/*
 * Reads typed fields from a parsed JSON value and reports problems with the file and the field's
 * path. Find looks a field up, the Read functions convert it, and Reject records what is wrong.
 * Child and Index return readers for nested values that share one error string with their parent,
 * so the first error anywhere in the tree is kept and later ones are dropped. Readers hold a
 * pointer into the JSON, which must outlive them.
 */
#include "platform/store/JsonReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace vf {
namespace {

using nlohmann::json;

// These phrases complete "expected ..." in messages, as in: expected an integer, got "x".
constexpr const char* kInteger = "an integer";
constexpr const char* kNumber = "a number";
constexpr const char* kBool = "true or false";
constexpr const char* kString = "a string";
constexpr const char* kColor = "a colour \"#rrggbb\" or \"#rrggbbaa\"";
constexpr const char* kVector2 = "[x, y] with two numbers";
constexpr const char* kValue = "a value";

// Static because readers keep a pointer to the value they are given.
const json& NullJson() {
    static const json null;
    return null;
}

// The offending value as it appears in the file, shortened so one line stays readable.
std::string Shown(const json& value) {
    constexpr size_t kMaxShown = 60;
    // The replace handler keeps dump from throwing on invalid UTF-8 while an error is being
    // reported.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
    return text;
}

// Writes out only on success.
bool ReadNumber(const json& value, float& out) {
    if (!value.is_number()) return false;
    double number = value.get<double>();
    // The range is checked as a double, before narrowing: 1e39 is a valid double but lies above
    // the float maximum of about 3.4e38.
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(number);
    return true;
}

} // namespace

// A root reader creates the error string here; nested readers receive the existing one through the
// other constructor.
JsonReader::JsonReader(const json& value, std::string file, std::string path)
    : JsonReader(value, std::move(file), std::move(path), std::make_shared<std::string>()) {}

JsonReader::JsonReader(const json& value, std::string file, std::string path, std::shared_ptr<std::string> error)
    : value_(&value), file_(std::move(file)), path_(std::move(path)), error_(std::move(error)) {}

// The path "limits" and the field "max" give "limits.max". An empty field means this reader's own
// value.
std::string JsonReader::FieldPath(const std::string& field) const {
    if (field.empty()) return path_;
    return path_.empty() ? field : path_ + "." + field;
}

void JsonReader::Reject(const std::string& field, const std::string& message) {
    // Later complaints are often consequences of the first, such as reading from the null that
    // replaces a missing child, so they must not overwrite it.
    if (!Ok()) return;
    std::string where = FieldPath(field);
    *error_ = file_ + ": " + (where.empty() ? "" : where + ": ") + message;
}

// After an error the list may be empty or cut short, so callers must check for an error before
// using it.
std::vector<vf::Vector2> JsonReader::Points(const std::string& field, size_t minimum) {
    std::vector<vf::Vector2> points;
    // When the field is absent, Child records it as missing, and ArraySize's complaint about the
    // null in its place is dropped.
    JsonReader list = Child(field);
    size_t count = list.ArraySize();
    if (Ok() && count < minimum) {
        Reject(field, "expected at least " + std::to_string(minimum) + " points, got " + std::to_string(count));
        return points;
    }
    for (size_t i = 0; i < count && Ok(); ++i) {
        JsonReader element = list.Index(i);
        const json& point = element.Json();
        // The types are checked first because get<float>() throws on a value that is not a number.
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
            // Rejecting through element puts the index into the message's path, such as
            // "outline[2]".
            element.Reject("", "expected [x, y] with two numbers");
            break;
        }
        points.push_back({point[0].get<float>(), point[1].get<float>()});
    }
    return points;
}

void JsonReader::OnlyFields(std::initializer_list<std::string_view> known) {
    const json& object = *value_;
    // A value that is not an object gets no error here; Find reports it when a field is read.
    if (!object.is_object() || !Ok()) return;
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool found = false;
        for (std::string_view name : known) found = found || name == it.key();
        if (found) continue;
        std::string list;
        size_t i = 0;
        for (std::string_view name : known) {
            // Three names are joined as "a", "b" or "c".
            if (i > 0) list += i + 1 == known.size() ? " or " : ", ";
            list += "\"" + std::string(name) + "\"";
            ++i;
        }
        Reject(it.key(), "unknown field (expected " + list + ")");
        return;
    }
}

void JsonReader::Mismatch(const std::string& field, const char* expected, const json& got) {
    Reject(field, std::string("expected ") + expected + ", got " + Shown(got));
}

// Returns null when the field is absent or null, which is an error only if it is required. A value
// that is not an object is an error even for an optional field. The returned pointer leads into
// the document and is not a copy.
const json* JsonReader::Find(const std::string& field, bool required, const char* expected) {
    if (!value_->is_object()) {
        Mismatch("", "an object", *value_);
        return nullptr;
    }
    auto it = value_->find(field);
    if (it == value_->end() || it->is_null()) {
        if (required) Reject(field, std::string("missing (expected ") + expected + ")");
        return nullptr;
    }
    return &*it;
}

// Treats null as absent, as Find does, but records no error.
bool JsonReader::Has(const std::string& field) const {
    if (!value_->is_object()) return false;
    auto it = value_->find(field);
    return it != value_->end() && !it->is_null();
}

int JsonReader::ReadInt(const std::string& field, bool required, int fallback) {
    const json* value = Find(field, required, kInteger);
    if (!value) return fallback;
    // A number written as 3.0 is stored as floating point and is refused, although it is whole.
    if (value->is_number_integer()) {
        // Unsigned values are compared as uint64_t, because 18446744073709551615 read as int64_t
        // would become -1 and seem to fit.
        bool fits = value->is_number_unsigned()
                        ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                        : value->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                              value->get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (fits) return static_cast<int>(value->get<std::int64_t>());
        Mismatch(field, "an integer from -2147483648 to 2147483647", *value);
        return fallback;
    }
    Mismatch(field, kInteger, *value);
    return fallback;
}

float JsonReader::ReadFloat(const std::string& field, bool required, float fallback) {
    const json* value = Find(field, required, kNumber);
    if (!value) return fallback;
    float number = 0;
    if (ReadNumber(*value, number)) return number;
    // ReadNumber refuses a number only for its size, so the message can tell that case from a
    // wrong type.
    Mismatch(field, value->is_number() ? "a number within float range" : kNumber, *value);
    return fallback;
}

bool JsonReader::ReadBool(const std::string& field, bool required, bool fallback) {
    const json* value = Find(field, required, kBool);
    if (!value) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    Mismatch(field, kBool, *value);
    return fallback;
}

std::string JsonReader::ReadString(const std::string& field, bool required, const std::string& fallback) {
    const json* value = Find(field, required, kString);
    if (!value) return fallback;
    if (value->is_string()) return value->get<std::string>();
    Mismatch(field, kString, *value);
    return fallback;
}

vf::Color JsonReader::ReadColor(const std::string& field, bool required, vf::Color fallback) {
    const json* value = Find(field, required, kColor);
    if (!value) return fallback;
    vf::Color color;
    if (value->is_string() && vf::Color::FromHex(value->get_ref<const std::string&>().c_str(), color)) return color;
    Mismatch(field, kColor, *value);
    return fallback;
}

vf::Vector2 JsonReader::ReadVector2(const std::string& field, bool required, vf::Vector2 fallback) {
    const json* value = Find(field, required, kVector2);
    if (!value) return fallback;
    vf::Vector2 vector;
    // ReadNumber may have filled x before y turns out to be bad, so a failure returns fallback and
    // not the half-written vector.
    if (value->is_array() && value->size() == 2 && ReadNumber((*value)[0], vector.x) &&
        ReadNumber((*value)[1], vector.y))
        return vector;
    Mismatch(field, kVector2, *value);
    return fallback;
}

// Returns the position of the field's text in names: with "left" and "right", "right" gives 1. The
// order of names must therefore match the caller's use of the number. An absent or unknown choice
// gives -1.
int JsonReader::Choose(const std::string& field, const std::vector<std::string_view>& names, bool required) {
    std::string expected;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) expected += i + 1 == names.size() ? " or " : ", ";
        expected += "\"" + std::string(names[i]) + "\"";
    }
    const json* value = Find(field, required, expected.c_str());
    if (!value) return -1;
    if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        // The comparison is exact, including upper and lower case.
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == text) return static_cast<int>(i);
    }
    Mismatch(field, expected.c_str(), *value);
    return -1;
}

// A required read that fails still returns a value, here 0, so callers must check for an error
// before relying on it.
int JsonReader::Int(const std::string& field) { return ReadInt(field, true, 0); }
float JsonReader::Float(const std::string& field) { return ReadFloat(field, true, 0.0f); }
bool JsonReader::Bool(const std::string& field) { return ReadBool(field, true, false); }
std::string JsonReader::String(const std::string& field) { return ReadString(field, true, ""); }
vf::Color JsonReader::Color(const std::string& field) { return ReadColor(field, true, vf::Color()); }
vf::Vector2 JsonReader::Vector2(const std::string& field) { return ReadVector2(field, true, vf::Vector2()); }

// The fallback is for an absent or null field. IntOr("count", 5) on a string also returns 5, but
// records an error.
int JsonReader::IntOr(const std::string& field, int fallback) { return ReadInt(field, false, fallback); }
float JsonReader::FloatOr(const std::string& field, float fallback) { return ReadFloat(field, false, fallback); }
bool JsonReader::BoolOr(const std::string& field, bool fallback) { return ReadBool(field, false, fallback); }
std::string JsonReader::StringOr(const std::string& field, const std::string& fallback) {
    return ReadString(field, false, fallback);
}
vf::Color JsonReader::ColorOr(const std::string& field, vf::Color fallback) {
    return ReadColor(field, false, fallback);
}
vf::Vector2 JsonReader::Vector2Or(const std::string& field, vf::Vector2 fallback) {
    return ReadVector2(field, false, fallback);
}

// Returns a reader even when the field is absent. It then reads a null, and its own complaints are
// dropped because the missing field is already recorded.
JsonReader JsonReader::Child(const std::string& field) {
    const json* value = Find(field, true, kValue);
    return JsonReader(value ? *value : NullJson(), file_, FieldPath(field), error_);
}

// Returns 0 for a value that is not an array, so a loop over the elements does not run.
size_t JsonReader::ArraySize() {
    if (value_->is_array()) return value_->size();
    Mismatch("", "an array", *value_);
    return 0;
}

JsonReader JsonReader::Index(size_t i) {
    // Element 3 of "points" gets the path "points[3]".
    std::string path = path_ + "[" + std::to_string(i) + "]";
    // This must come before the size check, since size() also counts an object's members and
    // indexing anything but an array throws.
    if (!value_->is_array()) {
        Mismatch("", "an array", *value_);
        return JsonReader(NullJson(), file_, path, error_);
    }
    // Indexing a const array does no bounds check, so index 4 of a four-element array has to be
    // caught here. The error goes on the array's own path.
    if (i >= value_->size()) {
        Reject("",
               "element " + std::to_string(i) + " is missing (the array has " + std::to_string(value_->size()) + ")");
        return JsonReader(NullJson(), file_, path, error_);
    }
    return JsonReader((*value_)[i], file_, path, error_);
}

} // namespace vf
