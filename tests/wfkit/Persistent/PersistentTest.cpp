/*
 * Tests for storing C++ structs as SQLite rows, run against a database file on a fake device. The
 * fixture binds two structs to tables through one library layer, so both classes work on the same
 * file and share its connection. Tests tend to write through one path and read back through
 * another, for instance saving an object and then looking at the raw row. Error messages and
 * SQLite codes are compared too, so their wording is part of what callers may rely on.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/wfkit/SavedFiles.h"
#include "wfkit/Persistent/PersistentClass.h"
#include "wfkit/Persistent/WFDB.h"

namespace wfkit {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

struct Shelf : PersistentObject {
    std::optional<std::int64_t> id;
    std::string name;
    std::optional<double> width;
    std::optional<bool> lit;
    Json labels;
};

struct Jar : PersistentObject {
    std::string code;
    std::optional<std::int64_t> shelfId;
};

// Members are built in declaration order and depend on those above them: files on the device
// paths, the library on files, both classes on the library's layer, and the relation on both
// classes. Reordering them would use objects that don't exist yet.
class Persistent : public testing::Test {
protected:
    Persistent() {
        shelves.has_p("name", &Shelf::name).has_p("width", &Shelf::width);
        shelves.has_p("lit", &Shelf::lit).has_p("labels", &Shelf::labels);
        shelves.establish_connection(library.path());
        shelves.execute("CREATE TABLE shop_shelf (id INTEGER PRIMARY KEY, name UNIQUE, width, lit, labels, note)");
        jars.establish_connection(library.path());
        // The relations name no column, so a jar's shelf key has to sit in shop_shelf_id, the
        // shelf table's name followed by its key. The configured name "Jars" still matches because
        // SQLite ignores case in table names.
        jars.execute("CREATE TABLE jars (code TEXT PRIMARY KEY, shop_shelf_id)");
    }

    support::FakeDevice device;
    engine::Files files{device.paths};
    WFDB library{files};
    PersistentClass<Shelf> shelves{library.layer(), "Shop.Shelf", &Shelf::id};
    PersistentClass<Jar> jars{library.layer(), "Jar", &Jar::code, {.primary_key = "code", .table_name = "Jars"}};
    PersistentClass<Jar>::HasOne<Shelf, std::int64_t> shelfOfJar = jars.has_one(shelves, &Jar::shelfId);
};

TEST_F(Persistent, SavingInsertsOnceThenUpdatesOnlyThePresentFields) {
    EXPECT_EQ(shelves.getNumberOfRow(), 0);
    shelves.create(Shelf{.name = "low"});
    Shelf shelf = shelves.create(Shelf{.name = "top", .width = 2.5});
    EXPECT_EQ(shelf.id, 2);

    shelf.name = "high";
    // An empty optional is left out of the update rather than written as NULL, so the stored 2.5
    // survives. The later count is 1 because the other shelf's NULL width fails the comparison.
    shelf.width.reset();
    EXPECT_EQ(shelves.save(shelf), SqlValue(2));
    EXPECT_EQ(shelves.find(2)->name, "high");
    EXPECT_EQ(shelves.find(2)->width, 2.5);
    EXPECT_EQ(shelves.getNumberOfRow("width > ?", {2}), 1);

    shelves.remove(shelf);
    EXPECT_THAT(shelves.find(), ElementsAre(Field(&Shelf::name, "low")));
}

TEST_F(Persistent, TablesAndFlagsAreStoredAsText) {
    shelves.create(Shelf{.name = "a", .lit = false, .labels = Json{{"jam", 2}}});
    const SqlRow row = shelves.nrows("SELECT * FROM shop_shelf").at(0);
    EXPECT_EQ(row["lit"].text(), "false");
    EXPECT_EQ(row["labels"].text(), R"({"jam":2})");
    EXPECT_EQ(shelves.find(1)->labels, (Json{{"jam", 2}}));

    // Case does not matter when a flag is read, and "yes" gives false instead of an error.
    for (const auto& [text, flag] : {std::pair{"TRUE", true}, {"true", true}, {"yes", false}}) {
        shelves.execute("UPDATE shop_shelf SET lit = ?", {text});
        EXPECT_EQ(shelves.find(1)->lit, flag) << text;
    }
    // A bare word is not valid JSON, so reading the row throws, and the message must name the
    // column.
    shelves.execute("UPDATE shop_shelf SET labels = 'jam'");
    EXPECT_THAT([&] { shelves.find(1); }, ThrowsMessage<engine::Error>(HasSubstr("labels")));
}

TEST_F(Persistent, NoValueOrKeyBecomesPartOfAStatement) {
    // The quote, the comment sign and the zero byte would each end a string or statement early if
    // pasted into SQL. The zero is appended as a char because a C string literal would stop at it.
    const std::string hostile = std::string("x' OR 1=1; DROP TABLE jars; --\"") + '\0' + "end";
    std::vector<std::string> statements;
    library.layer().trace = [&](std::string_view, std::string_view sql) { statements.emplace_back(sql); };
    shelves.create(std::vector{Shelf{.name = "plain"}, Shelf{.name = hostile}});

    EXPECT_THAT(shelves.find_by(&Shelf::name, hostile), ElementsAre(Field(&Shelf::name, hostile)));
    // The whole text is compared with the key as one value, so it matches no row.
    EXPECT_FALSE(shelves.find("1 OR 1=1"));
    // Two inserts and two lookups make four statements, traced with placeholders instead of
    // values.
    EXPECT_THAT(statements, testing::SizeIs(4));
    EXPECT_THAT(statements, testing::Each(testing::Not(HasSubstr("1=1"))));
}

TEST_F(Persistent, FailuresSayWhatWentWrong) {
    shelves.create(Shelf{.name = "a"});
    EXPECT_THAT([&] { shelves.create(Shelf{.name = "a"}); },
                ThrowsMessage<SqlError>(StrEq("exec failed: 19 - Abort due to constraint violation")));
    EXPECT_THAT([&] { shelves.find_by(&Shelf::name, {}); },
                ThrowsMessage<engine::Error>(StrEq("Cannot find without a value")));
    // SQLite treats an unbound placeholder as NULL, which would quietly match nothing, so a
    // missing value has to throw.
    EXPECT_THROW(shelves.findWhere("name = ?"), SqlError);
    // The fixture already holds a class named "Jar" on this layer. "Loose" below uses the same C++
    // type and is accepted, so it is the name that clashes.
    EXPECT_THROW(PersistentClass<Jar>(library.layer(), "Jar", &Jar::code), engine::Error);

    PersistentClass<Jar> unconnected(library.layer(), "Loose", &Jar::code);
    EXPECT_THAT([&] { unconnected.find(); }, ThrowsMessage<engine::Error>(StrEq("No connection for class Loose")));
    EXPECT_THAT([&] { unconnected.establish_connection(device.paths.documents + "/no/such.db"); },
                ThrowsMessage<SqlError>(HasSubstr("Failed to establish_connection: Code: 14")));
}

TEST_F(Persistent, ClassesShareAConnectionAndReopenIt) {
    shelves.create(Shelf{.name = "a"});
    EXPECT_EQ(shelves.connection(), jars.connection());
    EXPECT_EQ(jars.close_connection(), Database::kOk);
    // Asking for the connection does not reopen it; the count on the next line does.
    EXPECT_EQ(shelves.connection(), nullptr);
    EXPECT_EQ(shelves.getNumberOfRow(), 1);
}

TEST_F(Persistent, SubObjectsAreSavedWithTheKeyOfTheirNewOwner) {
    const auto jarsOfShelf = shelves.has_many(jars, &Jar::shelfId);
    const Shelf other = shelves.create(Shelf{.name = "other"});
    Shelf shelf{.name = "new"};
    // The owner has no id yet, so the jars can only receive their key once the shelf is saved.
    jarsOfShelf.set(shelf, {Jar{.code = "jam"}, Jar{.code = "honey"}});
    shelves.save(shelf);
    // Saving again must not insert the jars a second time, since their code is the primary key.
    shelves.save(shelf);
    EXPECT_THAT(jarsOfShelf.get(shelf), ElementsAre(Field(&Jar::code, "jam"), Field(&Jar::code, "honey")));

    Jar jam = jars.find("jam").value();
    EXPECT_EQ(shelfOfJar.get(jam)->name, "new");
    shelfOfJar.set(jam, other);
    jars.save(jam);
    EXPECT_THAT(jarsOfShelf.get(other), ElementsAre(Field(&Jar::code, "jam")));
}

TEST_F(Persistent, TheDefaultDatabaseReplacesAnOpenOneOnlyWhenItExists) {
    shelves.create(Shelf{.name = "shipped"});
    // The snapshot is taken while the table holds one shelf, so one row against two tells the copy
    // from the live database.
    device.addResource("default.db", support::SavedFiles(device).read("data.db").value());
    shelves.create(Shelf{.name = "later"});

    EXPECT_THROW(library.copyDefaultDB(engine::Directory::kResource, "missing.db"), engine::Error);
    EXPECT_EQ(shelves.getNumberOfRow(), 2);
    library.copyDefaultDB(engine::Directory::kResource, "default.db");
    EXPECT_THAT(shelves.find(), ElementsAre(Field(&Shelf::name, "shipped")));
}

TEST_F(Persistent, ADatabaseReadAsFoundIsLeftExactlySoWithItsJournal) {
    const auto [cutShort, journal] = support::SavedFiles(device).cutShortTransaction();
    // In an SQLite URI these characters would start a query or fragment or decode to something
    // else, so the path must reach the right file unchanged.
    const std::string path = files.resolve("with space%3F?mode=rw#.db", engine::Directory::kTemporary);
    files.write("with space%3F?mode=rw#.db", engine::Directory::kTemporary, cutShort);
    files.write("with space%3F?mode=rw#.db-journal", engine::Directory::kTemporary, journal);

    // SQLite would normally roll back an unfinished transaction from its journal on first read.
    // Opened as found, the changed rows must stay visible and both files must keep their bytes.
    Database found(path, {}, Database::Access::kAsFound);
    // As the file holds it, half changed.
    const std::vector<SqlRow> rows =
        found.query("SELECT count(*) AS rows, sum(content LIKE 'b%') AS changed FROM pages");
    EXPECT_EQ(rows.at(0)["rows"], SqlValue(50));
    EXPECT_GT(rows.at(0)["changed"].integer().value_or(0), 0);
    EXPECT_THROW(found.execute("DELETE FROM pages"), SqlError);
    found.close();
    EXPECT_TRUE(files.read("with space%3F?mode=rw#.db", engine::Directory::kTemporary) == cutShort);
    EXPECT_TRUE(files.read("with space%3F?mode=rw#.db-journal", engine::Directory::kTemporary) == journal);
}

}  // namespace
}  // namespace wfkit
