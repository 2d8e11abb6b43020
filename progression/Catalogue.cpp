/*
 * Reads five folders of JSON records into typed lists and refuses them all if a record is invalid.
 * Read calls ReadFolder per folder, which runs a record function such as ReadWeapon on each file;
 * those functions share ReadItem and ReadDrawing, and the lockable ones ReadLock. Problems gather
 * in the JsonReader and then in lists, so one run can report many together. Lock keys are compared
 * across folders once all five have been read without error.
 */
#include "progression/Catalogue.h"

#include <map>
#include <string_view>
#include <vector>

#include "platform/graphics/Art.h"
#include "platform/store/DataFolder.h"

namespace vf {
namespace {

using Fields = std::vector<std::string_view>;

// OnlyFields rejects names outside its list, so a new field must be added here before a record may
// use it. The order field is listed although the record functions never read it.
const Fields kLockFields = {"order", "id", "name", "icon", "lockAtStart", "playerPrefKey", "price", "lockType"};
// Built from kLockFields during static initialisation, which works because that list is defined
// earlier in the same file.
const Fields kFaceFields = [] {
    Fields fields = kLockFields;
    fields.insert(fields.end(), {"faceSprite", "fullHead"});
    return fields;
}();
const Fields kColorFields = {"order", "id", "icon", "body", "outline"};

// A drawing the record names; null when it does not load (the start-up check reports it).
std::shared_ptr<const VectorDrawing> ReadDrawing(JsonReader& reader, const std::string& field,
                                                 std::vector<Catalogue::NamedDrawing>& named) {
    // The error count shows whether this read failed; without the comparison, a field of the wrong
    // type could be reported a second time as empty.
    const int before = reader.ErrorCount();
    std::string name = reader.String(field);
    if (reader.ErrorCount() != before) return nullptr;
    if (name.empty()) {
        reader.Reject(field, "must name a drawing, e.g. \"Faces/grin\"");
        return nullptr;
    }
    // Listed before the load is tried, so a drawing that fails to load is still on the list.
    named.push_back({reader.File(), field, name});
    return Art::Load(name).ValueOr(nullptr);
}

// Works for an item type with assetName and ID. A file named grin whose id is smile is rejected,
// but an id that could not be read is not reported again as a mismatch.
template <class T>
void ReadItem(const DataRecord& record, JsonReader& reader, T& item) {
    item.assetName = record.name;
    const int before = reader.ErrorCount();
    item.ID = reader.String("id");
    if (reader.ErrorCount() == before && item.ID != record.name)
        reader.Reject("id", "\"" + item.ID + "\" does not match the file name \"" + record.name + "\"");
}

// Fills the LockItem part that weapons, maps and faces share; ReadColor does not call it, as
// colours carry no lock.
void ReadLock(JsonReader& reader, LockItem& item) {
    item.LockAtStart = reader.Bool("lockAtStart");
    const int before = reader.ErrorCount();
    item.PlayerPrefKey = reader.String("playerPrefKey");
    if (reader.ErrorCount() == before && item.PlayerPrefKey.empty())
        reader.Reject("playerPrefKey", "must not be empty");
    item.Price = reader.IntOr("price", 100, Limits::AtLeast(0));
    item.lockType = reader.EnumOr("lockType", LockItem::LockType::Coin,
                                  {{"Coin", LockItem::LockType::Coin}, {"Video", LockItem::LockType::Video}});
}

// Reading goes on after a bad field, because the reader collects problems and Finish gives either
// the weapon or the collected errors.
Result<WeaponData> ReadWeapon(const DataRecord& record, std::vector<Catalogue::NamedDrawing>& named) {
    JsonReader reader = record.Reader();
    WeaponData weapon;
    reader.OnlyFields(kLockFields);
    ReadItem(record, reader, weapon);
    weapon.Name = reader.String("name");
    weapon.Icon = ReadDrawing(reader, "icon", named);
    ReadLock(reader, weapon);
    return reader.Finish(std::move(weapon));
}

Result<MapData> ReadMap(const DataRecord& record, std::vector<Catalogue::NamedDrawing>& named) {
    JsonReader reader = record.Reader();
    MapData map;
    reader.OnlyFields(kLockFields);
    ReadItem(record, reader, map);
    map.Name = reader.String("name");
    map.Icon = ReadDrawing(reader, "icon", named);
    ReadLock(reader, map);
    return reader.Finish(std::move(map));
}

Result<FaceData> ReadFace(const DataRecord& record, std::vector<Catalogue::NamedDrawing>& named) {
    JsonReader reader = record.Reader();
    FaceData face;
    reader.OnlyFields(kFaceFields);
    ReadItem(record, reader, face);
    face.Name = reader.String("name");
    face.Icon = ReadDrawing(reader, "icon", named);
    face.FaceSprite = ReadDrawing(reader, "faceSprite", named);
    face.FullHead = reader.BoolOr("fullHead", false);
    ReadLock(reader, face);
    return reader.Finish(std::move(face));
}

Result<ColorData> ReadColor(const DataRecord& record, std::vector<Catalogue::NamedDrawing>& named) {
    JsonReader reader = record.Reader();
    ColorData color;
    reader.OnlyFields(kColorFields);
    ReadItem(record, reader, color);
    // Without this test, a colour that leaves icon out would be rejected, since ReadDrawing
    // requires a name.
    if (reader.Has("icon")) color.Icon = ReadDrawing(reader, "icon", named);
    color.Body = reader.ColorOr("body", Color::White());
    color.Outline = reader.ColorOr("outline", Color::Black());
    return reader.Finish(std::move(color));
}

template <class T>
Result<std::vector<T>> ReadFolder(const char* folder,
                                  Result<T> (*readRecord)(const DataRecord&, std::vector<Catalogue::NamedDrawing>&),
                                  std::vector<Catalogue::NamedDrawing>& named) {
    // Pickers and saved brackets hold items by place, so a gap (a removed record) is an error.
    Result<std::vector<DataRecord>> records = DataFolder::ListRecords(folder, RecordOrders::FromZero);
    if (!records) return Fail(records.Error());
    std::vector<T> items;
    std::vector<std::string> errors;
    items.reserve(records->size());
    for (const DataRecord& record : *records) {
        // A failed record does not stop the loop: with three bad files out of ten, all three are
        // reported and the seven good items are discarded.
        Result<T> item = readRecord(record, named);
        if (item) items.push_back(std::move(*item));
        else errors.push_back(item.Error());
    }
    if (!errors.empty()) return Fail(errors);
    return items;
}

// Lock keys name store entries, so two records sharing one would open together.
template <class T>
void ClaimKeys(const std::vector<T>& items, const char* folder, std::map<std::string, std::string>& fileByKey,
               std::vector<std::string>& errors) {
    // emplace leaves an existing entry alone and returns it, so a third file with the same key is
    // also reported against the first one.
    for (const T& item : items) {
        std::string file = DataFolder::DisplayName(std::string(folder) + "/" + item.assetName + ".json");
        auto [clash, inserted] = fileByKey.emplace(item.PlayerPrefKey, file);
        if (!inserted)
            errors.push_back(file + ": playerPrefKey: \"" + item.PlayerPrefKey + "\" is also used by " + clash->second);
    }
}

} // namespace

Result<Catalogue> Catalogue::Read() {
    Catalogue catalogue;
    std::vector<NamedDrawing>& named = catalogue.Drawings;
    auto weapons = ReadFolder<WeaponData>(kWeaponsFolder, ReadWeapon, named);
    auto faces = ReadFolder<FaceData>(kFacesFolder, ReadFace, named);
    auto colors = ReadFolder<ColorData>(kColorsFolder, ReadColor, named);
    auto maps = ReadFolder<MapData>(kMapsFolder, ReadMap, named);
    auto survivalMaps = ReadFolder<MapData>(kSurvivalMapsFolder, ReadMap, named);
    std::vector<std::string> errors;
    for (const std::string* error : {&weapons.Error(), &faces.Error(), &colors.Error(), &maps.Error(),
                                     &survivalMaps.Error()})
        if (!error->empty()) errors.push_back(*error);
    // Returning here ensures that the dereferences below reach results that hold a list.
    if (!errors.empty()) return Fail(errors);

    // One map serves all four lockable folders, so a weapon and a face with the same key clash
    // too.
    std::map<std::string, std::string> fileByKey;
    ClaimKeys(*weapons, kWeaponsFolder, fileByKey, errors);
    ClaimKeys(*faces, kFacesFolder, fileByKey, errors);
    ClaimKeys(*maps, kMapsFolder, fileByKey, errors);
    ClaimKeys(*survivalMaps, kSurvivalMapsFolder, fileByKey, errors);
    if (!errors.empty()) return Fail(errors);

    // The lists are moved out last because the key check still reads their items.
    catalogue.Weapons = std::move(*weapons);
    catalogue.Faces = std::move(*faces);
    catalogue.Colors = std::move(*colors);
    catalogue.Maps = std::move(*maps);
    catalogue.SurvivalMaps = std::move(*survivalMaps);
    return catalogue;
}

} // namespace vf
