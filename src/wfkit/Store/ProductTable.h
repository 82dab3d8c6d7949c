/// What the versions of the products database share: the table `product` in the library's database, the products that
/// are held in memory in front of it, and the credit arithmetic. Only one of them can exist at a time.
#pragma once

#include "engine/core/Subscription.h"
#include "wfkit/Persistent/PersistentClass.h"
#include "wfkit/Store/WFProduct.h"

namespace wfkit {

struct Context;

struct Product : PersistentObject, WFProduct {
    std::optional<std::int64_t> id;
    /// Stored only by a version whose table has that column.
    int purchaseCount = 0;
};

/// A list of credits is stored as its JSON text. A price that lacks a quantity is an error of the catalogue.
SqlValue toSql(const CreditList& field);
bool fromSql(const SqlValue& value, CreditList& field);
bool fromSql(const SqlValue& value, std::optional<CreditList>& price);

class ProductTable {
public:
    virtual ~ProductTable() = default;

    /// A product in memory, which every caller shares; or else a copy of the first row; or else null.
    std::shared_ptr<Product> getProduct(std::string_view name);
    std::shared_ptr<Product> getProductForId(std::string_view productId);
    /// Into memory, in place of one of the same name. It is never written to the table.
    void addNewProduct(const WFProduct& product);
    /// One new row for each product, whatever rows there are.
    void createDB(const WFProductsConfig& catalogue);

    /// None of its purchase credits is at 0, which is also true of a product that has none.
    virtual bool alreadyBoughtProduct(const WFProduct& product) const;
    bool canBuyProductWithCredits(const WFProduct& product) const;
    /// False for a product that credits cannot buy.
    bool hasEnoughChargedCredits(const WFProduct& product) const;

    /// Half a purchase each, and not counted.
    void purchaseCreditsForProduct(const WFProduct& product);
    void chargeCreditsForProduct(const WFProduct& product);

protected:
    struct Column {
        std::string name;
        std::string type = "CHAR";
    };

    /// `columns` are those after `id`. A missing table is made of them, and one that another version made gains those
    /// that it lacks. `purchaseCredits`, `chargeCredits`, `productId`, `consumable`, `disableAnalytics` and `name` are
    /// mapped here; a version maps its others in `rows`.
    ProductTable(const Context& context, const std::vector<Column>& columns);

    PersistentClass<Product>& rows() { return rows_; }
    std::vector<std::string> storeIdsInMemory() const;
    std::vector<std::string> storeIdsOfRows();
    /// Charges, unless the store was paid, and grants.
    void moveCredits(const WFProduct& product, bool fromIAP);
    /// What a purchase grants.
    virtual CreditList grantsOf(const WFProduct& product) const = 0;

private:
    void prepareTable(const std::vector<Column>& columns);

    const Context& context_;
    PersistentClass<Product> rows_;
    std::map<std::string, std::shared_ptr<Product>, std::less<>> inMemory_;
    engine::Subscription exit_;
};

}  // namespace wfkit
