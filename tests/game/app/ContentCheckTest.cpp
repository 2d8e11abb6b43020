/*
 * Checks how ContentCheck::MatchByPosition pairs two ordered id lists, map records and arenas, by
 * name and by place. A table of cases goes through one loop: each row's ids are joined to their
 * folder by Records and Arenas, matched, and the returned messages compared whole, so that their
 * wording, number and order all count.
 */
#include "app/ContentCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vf {
namespace {

using ContentCheck::List;

// The expected messages quote these folders, so a change here needs the same change in the table's
// texts.
List Records(std::vector<std::string> ids) { return {"data/Data/Maps", std::move(ids)}; }
List Arenas(std::vector<std::string> ids) { return {"data/Arenas", std::move(ids)}; }

// Map records from place 1 on stand for the arenas (place 0 is the random arena); every row breaks
// the pairing one way.
TEST(ContentCheck, CatalogueRecordsStandForTheDefinitionsAtTheirOwnPlaces) {
    struct Case {
        const char* name;
        std::vector<std::string> records, arenas;
        // Empty when the lists agree. In the swapped row the messages follow the arenas' order,
        // dojo before city, not the records'.
        std::vector<std::string> errors;
    };
    // Arena i belongs at record place i + 1. In the renamed row beach is arena 2 at place 3, so it
    // draws no message although its neighbour fails.
    const Case cases[] = {
        {"matching", {"random", "dojo", "city"}, {"dojo", "city"}, {}},
        {"a record without its arena",
         {"random", "dojo", "city", "moon"},
         {"dojo", "city"},
         {"data/Data/Maps/moon.json: id: \"moon\" names no arena (there is no data/Arenas/moon.json)"}},
        {"an arena without its record",
         {"random", "dojo"},
         {"dojo", "city"},
         {"data/Arenas/city.json: order: arena 1 has no catalogue record (there is no data/Data/Maps/city.json)"}},
        {"a renamed record: both sides said, no shifted pairs",
         {"random", "dojo", "towne", "beach"},
         {"dojo", "town", "beach"},
         {"data/Data/Maps/towne.json: id: \"towne\" names no arena (there is no data/Arenas/towne.json)",
          "data/Arenas/town.json: order: arena 1 has no catalogue record (there is no data/Data/Maps/town.json)"}},
        {"two records swapped",
         {"random", "city", "dojo"},
         {"dojo", "city"},
         {"data/Data/Maps/dojo.json: order: puts \"dojo\" at catalogue place 2, but data/Arenas/dojo.json is arena 0, "
          "which belongs at place 1",
          "data/Data/Maps/city.json: order: puts \"city\" at catalogue place 1, but data/Arenas/city.json is arena 1, "
          "which belongs at place 2"}},
        {"the random entry missing shifts every arena",
         {"dojo", "city"},
         {"dojo", "city"},
         {"data/Data/Maps/dojo.json: order: puts \"dojo\" at catalogue place 0, but data/Arenas/dojo.json is arena 0, "
          "which belongs at place 1",
          "data/Data/Maps/city.json: order: puts \"city\" at catalogue place 1, but data/Arenas/city.json is arena 1, "
          "which belongs at place 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With 1 as the first place, the random record at place 0 names no arena and still draws
        // no message.
        EXPECT_EQ(ContentCheck::MatchByPosition(Records(c.records), 1, Arenas(c.arenas), "arena"), c.errors);
    }
}

} // namespace
} // namespace vf
