#include "progression/Catalogue.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

#include "platform/store/DataFolder.h"
#include "platform/graphics/Art.h"

namespace vf {
namespace {

using Fields = std::vector<std::string_view>;

const Fields kLockFields = {"order", "id", "name", "icon", "lockAtStart", "playerPrefKey", "price", "lockType"};
const Fields kFaceFields = {"faceSprite", "fullHead"};
const Fields kColorFields = {"order", "id", "icon", "body", "outline"};

void RejectUnknownFields(JsonReader& reader, std::initializer_list<const Fields*> allowed) {
    if (!reader.Json().is_object()) return;
    for (const auto& [field, value] : reader.Json().items()) {
        bool known = std::any_of(allowed.begin(), allowed.end(), [&](const Fields* fields) {
            return std::find(fields->begin(), fields->end(), field) != fields->end();
        });
        if (!known) reader.Reject(field, "unknown field");
    }
}

// A drawing name that must not be empty; the picture itself may be missing (null).
std::shared_ptr<const VectorDrawing> ReadDrawing(JsonReader& reader, const std::string& field) {
    std::string name = reader.String(field);
    if (!reader.Ok()) return nullptr;
    if (name.empty()) {
        reader.Reject(field, "must name a drawing, e.g. \"Faces/grin\"");
        return nullptr;
    }
    return Art::Drawing(name);
}

void ReadItem(const DataRecord& record, JsonReader& reader, Item& item) {
    item.assetName = record.name;
    item.ID = reader.String("id");
    if (reader.Ok() && item.ID != record.name)
        reader.Reject("id", "\"" + item.ID + "\" does not match the file name \"" + record.name + "\"");
}

void ReadLock(JsonReader& reader, LockItem& item) {
    item.LockAtStart = reader.Bool("lockAtStart");
    item.PlayerPrefKey = reader.String("playerPrefKey");
    if (reader.Ok() && item.PlayerPrefKey.empty()) reader.Reject("playerPrefKey", "must not be empty");
    item.Price = reader.IntOr("price", 100);
    if (reader.Ok() && item.Price < 0)
        reader.Reject("price", "must be 0 or more, got " + std::to_string(item.Price));
    item.lockType = reader.EnumOr("lockType", LockItem::LockType::Coin,
                                  {{"Coin", LockItem::LockType::Coin}, {"Video", LockItem::LockType::Video}});
}

Result<WeaponData> ReadWeapon(const DataRecord& record) {
    JsonReader reader = record.Reader();
    WeaponData weapon;
    RejectUnknownFields(reader, {&kLockFields});
    ReadItem(record, reader, weapon);
    weapon.Name = reader.String("name");
    weapon.Icon = ReadDrawing(reader, "icon");
    ReadLock(reader, weapon);
    return reader.Finish(std::move(weapon));
}

Result<MapData> ReadMap(const DataRecord& record) {
    JsonReader reader = record.Reader();
    MapData map;
    RejectUnknownFields(reader, {&kLockFields});
    ReadItem(record, reader, map);
    map.Name = reader.String("name");
    map.Icon = ReadDrawing(reader, "icon");
    ReadLock(reader, map);
    return reader.Finish(std::move(map));
}

Result<FaceData> ReadFace(const DataRecord& record) {
    JsonReader reader = record.Reader();
    FaceData face;
    RejectUnknownFields(reader, {&kLockFields, &kFaceFields});
    ReadItem(record, reader, face);
    face.Name = reader.String("name");
    face.Icon = ReadDrawing(reader, "icon");
    face.FaceSprite = ReadDrawing(reader, "faceSprite");
    face.FullHead = reader.BoolOr("fullHead", false);
    ReadLock(reader, face);
    return reader.Finish(std::move(face));
}

Result<ColorData> ReadColor(const DataRecord& record) {
    JsonReader reader = record.Reader();
    ColorData color;
    RejectUnknownFields(reader, {&kColorFields});
    color.assetName = record.name;
    color.ID = reader.String("id");
    if (reader.Ok() && color.ID != record.name)
        reader.Reject("id", "\"" + color.ID + "\" does not match the file name \"" + record.name + "\"");
    if (reader.Has("icon")) color.Icon = ReadDrawing(reader, "icon");
    color.Body = reader.ColorOr("body", Color::White());
    color.Outline = reader.ColorOr("outline", Color::Black());
    return reader.Finish(std::move(color));
}

template <class T>
Result<std::vector<T>> ReadFolder(const char* folder, Result<T> (*readRecord)(const DataRecord&)) {
    Result<std::vector<DataRecord>> records = DataFolder::ListRecords(folder);
    if (!records) return Fail(records.Error());
    std::vector<T> items;
    items.reserve(records->size());
    for (const DataRecord& record : *records) {
        Result<T> item = readRecord(record);
        if (!item) return Fail(item.Error());
        items.push_back(std::move(*item));
    }
    return items;
}

// Lock keys name store entries, so two records sharing one would open together.
template <class T>
bool ClaimKeys(const std::vector<T>& items, const char* folder, std::map<std::string, std::string>& fileByKey,
               std::string& error) {
    for (const T& item : items) {
        std::string file = DataFolder::DisplayName(std::string(folder) + "/" + item.assetName + ".json");
        auto [clash, inserted] = fileByKey.emplace(item.PlayerPrefKey, file);
        if (!inserted) {
            error = file + ": playerPrefKey: \"" + item.PlayerPrefKey + "\" is also used by " + clash->second;
            return false;
        }
    }
    return true;
}

} // namespace

Result<Catalogue> Catalogue::Read() {
    Catalogue catalogue;
    auto weapons = ReadFolder<WeaponData>(kWeaponsFolder, ReadWeapon);
    if (!weapons) return Fail(weapons.Error());
    auto faces = ReadFolder<FaceData>(kFacesFolder, ReadFace);
    if (!faces) return Fail(faces.Error());
    auto colors = ReadFolder<ColorData>(kColorsFolder, ReadColor);
    if (!colors) return Fail(colors.Error());
    auto maps = ReadFolder<MapData>(kMapsFolder, ReadMap);
    if (!maps) return Fail(maps.Error());
    auto survivalMaps = ReadFolder<MapData>(kSurvivalMapsFolder, ReadMap);
    if (!survivalMaps) return Fail(survivalMaps.Error());

    std::map<std::string, std::string> fileByKey;
    std::string error;
    if (!ClaimKeys(*weapons, kWeaponsFolder, fileByKey, error) || !ClaimKeys(*faces, kFacesFolder, fileByKey, error) ||
        !ClaimKeys(*maps, kMapsFolder, fileByKey, error) ||
        !ClaimKeys(*survivalMaps, kSurvivalMapsFolder, fileByKey, error))
        return Fail(error);

    catalogue.Weapons = std::move(*weapons);
    catalogue.Faces = std::move(*faces);
    catalogue.Colors = std::move(*colors);
    catalogue.Maps = std::move(*maps);
    catalogue.SurvivalMaps = std::move(*survivalMaps);
    return catalogue;
}

} // namespace vf
