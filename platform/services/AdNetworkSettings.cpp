/*
 * Turns the ad settings' JSON into an AdNetworkSettings, or into errors that name the fields.
 * FromJson walks the document with one reader per object and leaves the units and the adapters to
 * helpers. Problems are gathered rather than ending the read at the first, so rules that compare
 * values first make sure those values were read properly.
 */
#include "platform/services/AdNetworkSettings.h"

#include "platform/core/JsonReader.h"

namespace vf {
namespace {

// The error count shows whether String already complained. A missing field would otherwise be
// reported a second time as an empty identifier.
std::string Identifier(JsonReader& r, const std::string& field) {
    const int before = r.ErrorCount();
    std::string value = r.String(field);
    if (r.ErrorCount() == before && (value.empty() || value.find_first_of(" \t\r\n") != std::string::npos))
        r.Reject(field, "expected an identifier without blanks, got \"" + value + "\"");
    return value;
}

// Each interstitial unit is compared with each rewarded one, across the platforms too, because the
// network accepts the units of either platform. Empty units are passed over: two fields that both
// failed to read would otherwise look like a clash.
AdUnits ReadUnits(JsonReader r) {
    r.OnlyFields({"appID_Android", "instertitial_Android", "reward_Android", "appID_IOS", "instertitial_IOS",
                  "reward_IOS"});
    AdUnits units;
    units.appID_Android = Identifier(r, "appID_Android");
    units.instertitial_Android = Identifier(r, "instertitial_Android");
    units.reward_Android = Identifier(r, "reward_Android");
    units.appID_IOS = Identifier(r, "appID_IOS");
    units.instertitial_IOS = Identifier(r, "instertitial_IOS");
    units.reward_IOS = Identifier(r, "reward_IOS");
    // The network tells the kind of an ad by its unit, so one unit cannot serve both kinds.
    for (const std::string* interstitial : {&units.instertitial_Android, &units.instertitial_IOS})
        for (const std::string* rewarded : {&units.reward_Android, &units.reward_IOS})
            if (!interstitial->empty() && *interstitial == *rewarded)
                r.Reject("", "the interstitial and the rewarded units must differ, both are \"" + *interstitial + "\"");
    return units;
}

std::vector<MediationAdapter> ReadAdapters(JsonReader r) {
    std::vector<MediationAdapter> adapters;
    const size_t count = r.ArraySize();
    // An array that could not be read also has no elements, so emptiness is reported only when
    // nothing else went wrong.
    if (r.Ok() && count == 0) r.Reject("", "expected at least one mediation adapter");
    for (size_t i = 0; i < count; ++i) {
        JsonReader adapter = r.Index(i);
        adapter.OnlyFields({"name", "ready"});
        // An adapter that leaves out "ready" counts as ready.
        MediationAdapter entry{Identifier(adapter, "name"), adapter.BoolOr("ready", true)};
        // The name is the key under which AdNetwork stores consent, so two entries with one name
        // would share a single answer.
        for (const MediationAdapter& earlier : adapters)
            if (earlier.name == entry.name) adapter.Reject("name", "\"" + entry.name + "\" is listed twice");
        adapters.push_back(std::move(entry));
    }
    return adapters;
}

} // namespace

Result<AdNetworkSettings> AdNetworkSettings::FromJson(const nlohmann::json& json, const std::string& file) {
    JsonReader r(json, file, JsonErrors::All);
    r.OnlyFields({"comment", "units", "network"});
    r.StringOr("comment", "");
    AdNetworkSettings settings;
    settings.units = ReadUnits(r.Child("units"));

    JsonReader network = r.Child("network");
    network.OnlyFields({"comment", "fillRate", "loadSecondsMin", "loadSecondsMax", "interstitialSeconds",
                        "rewardedVideoSeconds", "adapters"});
    network.StringOr("comment", "");
    settings.fillRate = network.Float("fillRate", Limits::Between(0, 1));
    settings.loadSecondsMin = network.Float("loadSecondsMin", Limits::Between(0, 30));
    settings.loadSecondsMax = network.Float("loadSecondsMax", Limits::Between(0, 30));
    // The bounds are compared only if the fields before them were read without error. Equal bounds
    // are allowed: 2 and 2 make every load take two seconds.
    if (network.Ok() && settings.loadSecondsMax < settings.loadSecondsMin)
        network.Reject("loadSecondsMax", "expected at least loadSecondsMin (" + JsonReader::Number(settings.loadSecondsMin) +
                                             "), got " + JsonReader::Number(settings.loadSecondsMax));
    settings.interstitialSeconds =
        network.Float("interstitialSeconds", Limits::Between(1, 30).Because("the card closes by itself after it"));
    settings.rewardedVideoSeconds =
        network.Float("rewardedVideoSeconds", Limits::Between(1, 60).Because("the video counts down from it"));
    settings.adapters = ReadAdapters(network.Child("adapters"));
    // The outcome is decided only here, so settings filled in alongside errors do not reach the
    // caller as a success.
    return r.Finish(std::move(settings));
}

} // namespace vf
