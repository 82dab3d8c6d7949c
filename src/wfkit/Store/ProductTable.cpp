/*
 * Looks products up in memory first and then in the table, and turns their credit lists into
 * balance changes. The constructor maps the fields, connects, and brings the table's columns up to
 * date before any query can run. Balance changes are made without saving and then written by one
 * `saveCredits`. The connection is closed when the application exits.
 */
#include "wfkit/Store/ProductTable.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "wfkit/Context.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Persistent/WFDB.h"
#include "wfkit/Store/CreditLists.h"

namespace wfkit {
namespace {

std::shared_ptr<Product> productOf(std::optional<Product> row) {
    if (!row) return nullptr;
    // An empty id in a row means no id, so callers need only test whether `productId` is set.
    if (row->productId == "") row->productId.reset();
    return std::make_shared<Product>(std::move(*row));
}

}  // namespace

SqlValue toSql(const CreditList& field) {
    return encodeJson(jsonOf(field));
}

bool fromSql(const SqlValue& value, CreditList& field) {
    const std::optional<CreditList> list = creditListOf(decodeJson(value.text().value_or("")));
    if (list) field = *list;
    // On false, `field` keeps what it had.
    return list.has_value();
}

bool fromSql(const SqlValue& value, std::optional<CreditList>& price) {
    const engine::Json entries = decodeJson(value.text().value_or(""));
    // Runs before `creditListOf`, which would turn a missing quantity into a mere absence of a
    // price. An entry with neither name nor quantity passes here and leaves `price` empty.
    for (const JsonView entry : JsonView(entries).items()) {
        engine::require(
            !entry["name"].exists() || entry["quantity"].exists(),
            "ERROR : WFProduct : quantityChargeCredits - no quantity found for a chargeCredit already defined");
    }
    price = creditListOf(entries);
    return price.has_value();
}

ProductTable::ProductTable(const Context& context, const std::vector<Column>& columns)
    : context_(context), rows_(context.database.layer(), "Product", &Product::id) {
    rows_.has_p("purchaseCredits", &Product::purchaseCredits)
        .has_p("chargeCredits", &Product::chargeCredits)
        .has_p("productId", &Product::productId)
        .has_p("consumable", &Product::consumable)
        .has_p("disableAnalytics", &Product::disableAnalytics)
        .has_p("name", &Product::name);
    rows_.establish_connection(context.database.path());
    prepareTable(columns);
    // The handler uses `rows_` through `this`. `exit_` is declared last in the class and is
    // therefore destroyed before `rows_`.
    exit_ = context.runtime.events().on(engine::kSystem, [this](const engine::SystemEvent& event) {
        if (event.type == engine::SystemEvent::Type::kApplicationExit) rows_.close_connection();
    });
}

// A column `name` of type `CHAR` gives "id INTEGER PRIMARY KEY, name CHAR". Names and types become
// part of the statement's text, because SQL cannot bind them as values.
void ProductTable::prepareTable(const std::vector<Column>& columns) {
    std::string declarations = "id INTEGER PRIMARY KEY";
    for (const auto& [name, type] : columns) declarations += ", " + name + " " + type;
    rows_.execute("CREATE TABLE IF NOT EXISTS product (" + declarations + ")");

    // CREATE leaves an existing table as it is, so missing columns are added here; rows already
    // there hold NULL in them unless the type text sets a default. After a new table is made, the
    // loop finds every column.
    for (const auto& [name, type] : columns) {
        if (rows_.nrows("SELECT 1 FROM pragma_table_info('product') WHERE name = ?", {name}).empty()) {
            rows_.execute("ALTER TABLE product ADD COLUMN " + name + " " + type);
        }
    }
}

std::shared_ptr<Product> ProductTable::getProduct(std::string_view name) {
    const auto found = inMemory_.find(name);
    // A product in memory hides a row of the same name. A row gives a new object at each call, so
    // changes to it are not seen by others.
    return found != inMemory_.end() ? found->second : productOf(rows_.findFirst(&Product::name, name));
}

std::shared_ptr<Product> ProductTable::getProductForId(std::string_view productId) {
    // Rows may hold an empty id for "none", and a search for it would find one of those.
    if (productId.empty()) return nullptr;
    for (const auto& [name, product] : inMemory_) {
        if (product->productId == productId) return product;
    }
    return productOf(rows_.findFirst(&Product::productId, productId));
}

void ProductTable::addNewProduct(const WFProduct& product) {
    // Callers that already hold the replaced product keep the old object.
    inMemory_[product.name] = std::make_shared<Product>(Product{{}, product});
}

void ProductTable::createDB(const WFProductsConfig& catalogue) {
    for (const WFProduct& product : catalogue) rows_.create(Product{{}, product});
}

bool ProductTable::alreadyBoughtProduct(const WFProduct& product) const {
    return holdsSomeOfEach(context_.credits, product.purchaseCredits);
}

bool ProductTable::canBuyProductWithCredits(const WFProduct& product) const {
    // With the base `alreadyBoughtProduct`, a product that grants nothing counts as bought, so it
    // must be consumable to pass.
    return (product.consumable || !alreadyBoughtProduct(product)) && hasEnoughChargedCredits(product);
}

bool ProductTable::hasEnoughChargedCredits(const WFProduct& product) const {
    // No price at all gives false, but an empty price gives true.
    return product.chargeCredits && holdsAll(context_.credits, *product.chargeCredits);
}

void ProductTable::purchaseCreditsForProduct(const WFProduct& product) {
    give(context_.credits, grantsOf(product));
    context_.credits.saveCredits();
}

void ProductTable::chargeCreditsForProduct(const WFProduct& product) {
    take(context_.credits, product.chargeCredits.value_or(CreditList{}));
    context_.credits.saveCredits();
}

void ProductTable::moveCredits(const WFProduct& product, bool fromIAP) {
    // Taken with `take` and not with `chargeCreditsForProduct`, which would save at once. With a
    // price of 100 and a grant of 1, both changes go out in the single save of the next call.
    if (!fromIAP && product.chargeCredits) take(context_.credits, *product.chargeCredits);
    purchaseCreditsForProduct(product);
}

std::vector<std::string> ProductTable::storeIdsInMemory() const {
    std::vector<std::string> ids;
    for (const auto& [name, product] : inMemory_) {
        if (product->productId) ids.push_back(*product->productId);
    }
    return ids;
}

std::vector<std::string> ProductTable::storeIdsOfRows() {
    std::vector<std::string> ids;
    // The comparison also drops rows whose `productId` is NULL, since NULL <> '' is not true in
    // SQL.
    for (const SqlRow& row : rows_.nrows("SELECT productId FROM product WHERE productId <> '' ORDER BY id")) {
        if (auto id = row["productId"].text()) ids.push_back(std::move(*id));
    }
    return ids;
}

}  // namespace wfkit
