/*
 * Turns JSON text into checked values and collects readable errors on the way. A typed read looks
 * its value up with Find, checks kind and range, and on failure passes through Mismatch to Reject,
 * which counts the error in each enclosing scope and adds its text to the record shared by the
 * readers of one file. The public getters are thin wrappers that choose between required and
 * optional and supply the fallback. Child, ArrayOr and Index make readers for nested values, each
 * with its own scope linked to its parent's.
 */
#include "platform/core/JsonReader.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace vf {
namespace {

using nlohmann::json;

constexpr const char* kInteger = "an integer";
constexpr const char* kNumber = "a number";
constexpr const char* kBool = "true or false";
constexpr const char* kString = "a string";
constexpr const char* kColor = "a colour \"#rrggbb\" or \"#rrggbbaa\"";
constexpr const char* kVector2 = "[x, y] with two numbers";
constexpr const char* kValue = "a value";

// Static because a reader keeps only a pointer to its value: the readers made by Missing need a
// null that outlives them.
const json& NullJson() {
    static const json null;
    return null;
}

// Stands in for an absent optional array, and is static for the same reason as the null above.
const json& EmptyArray() {
    static const json empty = json::array();
    return empty;
}

// The offending value as it appears in the file, shortened so one line stays readable.
std::string Shown(const json& value) {
    constexpr size_t kMaxShown = 60;
    // With the replace handler, invalid UTF-8 in a string is swapped for a replacement character;
    // the default handler would throw.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
    return text;
}

bool ReadNumber(const json& value, float& out) {
    if (!value.is_number()) return false;
    double number = value.get<double>();
    // The range is checked as a double, before the cast, because converting a value that float
    // cannot hold is undefined. 1e39 is refused, since the largest float is about 3.4e38. On
    // failure out is left untouched.
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(number);
    return true;
}

std::string WithLimits(const char* what, const Limits* limits) {
    return limits ? std::string(what) + " " + limits->Text() : std::string(what);
}

// "\"a\", \"b\" or \"c\""
std::string NameList(const std::vector<std::string_view>& names) {
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        // The separator goes before each name but the first. With three names, the second gets ",
        // " and the third, being last, gets " or ".
        if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
        list += "\"" + std::string(names[i]) + "\"";
    }
    return list;
}

Result<std::string> ReadText(const std::string& path, const std::string& file) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return Fail(file + ": cannot be read (" + std::strerror(errno) + ")");
    std::string text;
    char buffer[16384];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, count);
    bool failed = std::ferror(in) != 0;
    // Saved before fclose, which may overwrite errno.
    int readErrno = errno;
    std::fclose(in);
    if (failed) return Fail(file + ": cannot be read (" + std::strerror(readErrno) + ")");
    return text;
}

} // namespace

bool Limits::Admits(double value) const {
    // At float precision, as the values are read: 0.2 in a file meets a limit written 0.2f.
    float v = static_cast<float>(value), lo = static_cast<float>(low), hi = static_cast<float>(high);
    // The upper bound is always included; the lower one is left out only when lowOpen is set.
    // Above(0) refuses 0, while AtLeast(0) takes it.
    return (lowOpen ? v > lo : v >= lo) && v <= hi;
}

std::string Limits::Text() const {
    std::string text;
    // Between(0, 1) gives "from 0 to 1". An infinite bound counts as no bound, so with neither
    // side limited the text stays empty.
    if (low > -kNone && high < kNone) text = "from " + JsonReader::Number(low) + " to " + JsonReader::Number(high);
    else if (low > -kNone) text = lowOpen ? "above " + JsonReader::Number(low) : JsonReader::Number(low) + " or more";
    else if (high < kNone) text = JsonReader::Number(high) + " or less";
    return why.empty() ? text : text + " (" + why + ")";
}

// The library reports bad syntax by throwing; the exception stops here and becomes a failed
// Result.
Result<json> JsonReader::Parse(std::string_view text, const std::string& file) {
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest already reads
        // "parse error at line L, column C: ...".
        std::string what = e.what();
        size_t tagEnd = what.find("] ");
        // rfind with position 0 tests only whether the text starts with the tag. The two extra
        // characters erased are the "] " that closes it.
        if (what.rfind("[json.exception.", 0) == 0 && tagEnd != std::string::npos) what.erase(0, tagEnd + 2);
        return Fail(file + ": " + what);
    }
}

Result<json> JsonReader::ReadFile(const std::string& path, const std::string& file) {
    const std::string& shown = file.empty() ? path : file;
    Result<std::string> text = ReadText(path, shown);
    if (!text) return Fail(text.Error());
    return Parse(*text, shown);
}

std::string JsonReader::Number(double value) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros, so 1234567 shows as 1.23457e+06.
    // The result is for messages only and fits the buffer with room to spare.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The top reader creates the error record and the outermost scope; readers made from it share the
// record.
JsonReader::JsonReader(const json& value, std::string file, JsonErrors keep)
    : value_(&value), errors_(std::make_shared<FileErrors>()), scope_(std::make_shared<Scope>()) {
    errors_->file = std::move(file);
    errors_->keep = keep;
}

// Sharing errors_ puts all messages in one list, while the new scope lets Ok() judge this value
// alone. The scope holds its parent by shared pointer, so counting upwards works even after the
// parent reader is gone.
JsonReader::JsonReader(const json& value, std::string path, const JsonReader& parent)
    : value_(&value), path_(std::move(path)), errors_(parent.errors_),
      scope_(std::make_shared<Scope>(Scope{parent.scope_, 0})) {}

// Field "x" under path "walls[2]" gives "walls[2].x"; at the top of the file it is just "x". An
// empty field names the value itself.
std::string JsonReader::FieldPath(const std::string& field) const {
    if (field.empty()) return path_;
    return path_.empty() ? field : path_ + "." + field;
}

void JsonReader::Reject(const std::string& field, const std::string& message) {
    // Counting comes before the early return below, so Ok() and ErrorCount() stay right in First
    // mode even when the message is dropped.
    for (Scope* scope = scope_.get(); scope; scope = scope->parent.get()) ++scope->errors;
    FileErrors& errors = *errors_;
    if (errors.keep == JsonErrors::First && !errors.lines.empty()) return;
    std::string where = FieldPath(field);
    // An error about the top value has no path, so its line is just the file name and the message.
    errors.lines.push_back(errors.file + ": " + (where.empty() ? "" : where + ": ") + message);
    if (!errors.text.empty()) errors.text += "\n";
    errors.text += errors.lines.back();
}

void JsonReader::OnlyFields(const std::vector<std::string_view>& known) {
    if (!value_->is_object()) {
        WrongKind("an object");
        return;
    }
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        bool found = false;
        for (std::string_view name : known) found = found || name == it.key();
        if (!found) Reject(it.key(), "unknown field (expected " + NameList(known) + ")");
    }
}

void JsonReader::Mismatch(const std::string& field, const std::string& expected, const json& got) {
    Reject(field, "expected " + expected + ", got " + Shown(got));
}

void JsonReader::WrongKind(const char* expected) {
    // Several reads of one value with the wrong kind would each fail the same way; only the first
    // is reported.
    if (scope_->kindReported) return;
    scope_->kindReported = true;
    Mismatch("", expected, *value_);
}

JsonReader JsonReader::Missing(std::string path, const JsonReader& parent) {
    JsonReader reader(NullJson(), std::move(path), parent);
    // Set directly instead of through Reject: the reader is not Ok(), but the enclosing scopes,
    // which already counted the missing value, do not count it twice.
    reader.scope_->errors = 1;
    // Keeps WrongKind quiet and makes Find return null for the empty field, so later reads give
    // their fallback without a new error.
    reader.scope_->kindReported = true;
    return reader;
}

const json* JsonReader::Find(const std::string& field, bool required, const std::string& expected) {
    // A missing value was reported where it was looked up.
    if (field.empty()) return value_->is_null() && scope_->kindReported ? nullptr : value_;
    if (!value_->is_object()) {
        WrongKind("an object");
        return nullptr;
    }
    auto it = value_->find(field);
    // An explicit null counts as absent: an optional field falls back silently and a required one
    // is reported as missing.
    if (it == value_->end() || it->is_null()) {
        if (required) Reject(field, "missing (expected " + expected + ")");
        return nullptr;
    }
    return &*it;
}

// Only looks, so unlike Find it records no error when this value is not an object.
bool JsonReader::Has(const std::string& field) const {
    if (!value_->is_object()) return false;
    auto it = value_->find(field);
    return it != value_->end() && !it->is_null();
}

int JsonReader::ReadInt(const std::string& field, bool required, int fallback, const Limits* limits) {
    const std::string expected = WithLimits(kInteger, limits);
    const json* value = Find(field, required, expected);
    if (!value) return fallback;
    // The test goes by how the number was written: 3 passes, but 3.0 is stored as floating point
    // and is refused.
    if (!value->is_number_integer()) {
        Mismatch(field, expected, *value);
        return fallback;
    }
    // Unsigned and signed values are compared in their own types. Read as signed,
    // 18446744073709551615 would turn into -1 and seem to fit.
    bool fits = value->is_number_unsigned()
                    ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                    : value->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                          value->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        // Without limits the plain text "an integer" would not explain the refusal, so the message
        // gives the int range.
        Mismatch(field, limits ? expected : "an integer from -2147483648 to 2147483647", *value);
        return fallback;
    }
    int number = static_cast<int>(value->get<std::int64_t>());
    if (limits && !limits->Admits(number)) {
        Mismatch(field, expected, *value);
        return fallback;
    }
    return number;
}

std::uint64_t JsonReader::Uint64Or(const std::string& field, std::uint64_t fallback) {
    const json* value = Find(field, false, "an integer 0 or more");
    if (!value) return fallback;
    // The parser stores integers without a minus sign as unsigned, so this one test refuses -1,
    // 2.5 and "7" alike and still takes the full 64-bit range.
    if (value->is_number_unsigned()) return value->get<std::uint64_t>();
    Mismatch(field, "an integer 0 or more", *value);
    return fallback;
}

float JsonReader::ReadFloat(const std::string& field, bool required, float fallback, const Limits* limits) {
    const std::string expected = WithLimits(kNumber, limits);
    const json* value = Find(field, required, expected);
    if (!value) return fallback;
    float number = 0;
    if (!ReadNumber(*value, number)) {
        // A number that fails here was too large for float, so the message says so instead of
        // asking for "a number" when one was given.
        Mismatch(field, value->is_number() ? "a number within float range" : expected, *value);
        return fallback;
    }
    if (limits && !limits->Admits(number)) {
        Mismatch(field, expected, *value);
        return fallback;
    }
    return number;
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
    // The string test must come first, since get_ref throws on a value of another type.
    if (value->is_string() && vf::Color::FromHex(value->get_ref<const std::string&>().c_str(), color)) return color;
    Mismatch(field, kColor, *value);
    return fallback;
}

vf::Vector2 JsonReader::ReadVector2(const std::string& field, bool required, vf::Vector2 fallback,
                                    const Limits* limits) {
    const std::string expected = limits ? std::string("[x, y] with both numbers ") + limits->Text() : kVector2;
    const json* value = Find(field, required, expected);
    if (!value) return fallback;
    vf::Vector2 vector;
    // The checks run left to right: kind and size come before the indexing, and the limits are
    // tested only once both numbers are read. If y fails after x was stored, the half-filled
    // vector is dropped and the fallback returned.
    if (value->is_array() && value->size() == 2 && ReadNumber((*value)[0], vector.x) &&
        ReadNumber((*value)[1], vector.y) && (!limits || (limits->Admits(vector.x) && limits->Admits(vector.y))))
        return vector;
    Mismatch(field, expected, *value);
    return fallback;
}

std::vector<vf::Vector2> JsonReader::Points(const std::string& field, size_t minimum) {
    std::vector<vf::Vector2> points;
    JsonReader list = Child(field);
    if (!list.Ok()) return points;
    size_t count = list.ArraySize();
    // ArraySize has already reported a value that is not an array and returned 0; the second Ok()
    // test avoids adding a "got 0 points" error on top.
    if (list.Ok() && count < minimum)
        Reject(field, "expected at least " + std::to_string(minimum) + " points, got " + std::to_string(count));
    // A bad point is reported under its own index and still adds a default vector, so the result
    // has as many entries as the array. Points are read even when there are too few, which lets
    // All mode report the bad ones too.
    for (size_t i = 0; i < count; ++i) points.push_back(list.Index(i).ReadVector2("", true, {}, nullptr));
    return points;
}

// Gives the position of the matching name, or -1 both for an absent field and for a wrong value.
// Enum turns -1 into its first choice and EnumOr into the fallback. If a name is listed twice, the
// first one wins.
int JsonReader::Choose(const std::string& field, const std::vector<std::string_view>& names, bool required) {
    const std::string expected = NameList(names);
    const json* value = Find(field, required, expected);
    if (!value) return -1;
    if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == text) return static_cast<int>(i);
    }
    Mismatch(field, expected, *value);
    return -1;
}

// The required getters pass true and a neutral value, which the caller receives after an error; it
// cannot be told from a real 0 or empty string except through Ok() or Finish().
int JsonReader::Int(const std::string& field) { return ReadInt(field, true, 0, nullptr); }
int JsonReader::Int(const std::string& field, const Limits& limits) { return ReadInt(field, true, 0, &limits); }
float JsonReader::Float(const std::string& field) { return ReadFloat(field, true, 0.0f, nullptr); }
float JsonReader::Float(const std::string& field, const Limits& limits) {
    return ReadFloat(field, true, 0.0f, &limits);
}
bool JsonReader::Bool(const std::string& field) { return ReadBool(field, true, false); }
std::string JsonReader::String(const std::string& field) { return ReadString(field, true, ""); }
vf::Color JsonReader::Color(const std::string& field) { return ReadColor(field, true, vf::Color()); }
vf::Vector2 JsonReader::Vector2(const std::string& field) { return ReadVector2(field, true, {}, nullptr); }
vf::Vector2 JsonReader::Vector2(const std::string& field, const Limits& limits) {
    return ReadVector2(field, true, {}, &limits);
}

// The optional getters pass false, so absence is silent, but a value of the wrong type or outside
// the limits is still an error and also gives the fallback. The fallback itself is not checked
// against the limits.
int JsonReader::IntOr(const std::string& field, int fallback) { return ReadInt(field, false, fallback, nullptr); }
int JsonReader::IntOr(const std::string& field, int fallback, const Limits& limits) {
    return ReadInt(field, false, fallback, &limits);
}
float JsonReader::FloatOr(const std::string& field, float fallback) {
    return ReadFloat(field, false, fallback, nullptr);
}
float JsonReader::FloatOr(const std::string& field, float fallback, const Limits& limits) {
    return ReadFloat(field, false, fallback, &limits);
}
bool JsonReader::BoolOr(const std::string& field, bool fallback) { return ReadBool(field, false, fallback); }
std::string JsonReader::StringOr(const std::string& field, const std::string& fallback) {
    return ReadString(field, false, fallback);
}
vf::Color JsonReader::ColorOr(const std::string& field, vf::Color fallback) {
    return ReadColor(field, false, fallback);
}
vf::Vector2 JsonReader::Vector2Or(const std::string& field, vf::Vector2 fallback) {
    return ReadVector2(field, false, fallback, nullptr);
}

// The empty field makes Find return this value itself. A null array element therefore fails as a
// type mismatch, not as a missing field.
bool JsonReader::AsBool() { return ReadBool("", true, false); }
std::string JsonReader::AsString() { return ReadString("", true, ""); }
vf::Color JsonReader::AsColor() { return ReadColor("", true, vf::Color()); }

// When the field is absent or null, the error is recorded on this reader first, and the returned
// one then stays quiet. The kind of the value is not checked here but when it is read.
JsonReader JsonReader::Child(const std::string& field) {
    const json* value = Find(field, true, kValue);
    return value ? JsonReader(*value, FieldPath(field), *this) : Missing(FieldPath(field), *this);
}

JsonReader JsonReader::ArrayOr(const std::string& field) {
    const json* value = Find(field, false, kValue);
    // A present value is passed on whatever its kind; ArraySize or Index reports it if it is not
    // an array. For an absent field the size is 0, so a loop over the elements does nothing.
    return JsonReader(value ? *value : EmptyArray(), FieldPath(field), *this);
}

size_t JsonReader::ArraySize() {
    if (value_->is_array()) return value_->size();
    WrongKind("an array");
    // Zero lets a caller's loop over the elements end at once after the error.
    return 0;
}

JsonReader JsonReader::Index(size_t i) {
    std::string path = path_ + "[" + std::to_string(i) + "]";
    // Valid indexes run from 0 to size - 1: for an array of three, index 3 is reported as missing.
    // A null element is handed out as it is, unlike a null field in Child.
    if (value_->is_array() && i < value_->size()) return JsonReader((*value_)[i], path, *this);
    if (!value_->is_array()) WrongKind("an array");
    else Reject("", "element " + std::to_string(i) + " is missing (the array has " + std::to_string(value_->size()) +
                        ")");
    // Both failures above were recorded on this reader, as Missing expects, so reading the result
    // adds no further errors.
    return Missing(path, *this);
}

} // namespace vf
