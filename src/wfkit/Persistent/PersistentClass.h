/// Maps a struct to the rows of one table:
///
///     struct Product : wfkit::PersistentObject {
///         std::optional<std::int64_t> id;
///         std::string name;
///     };
///     wfkit::PersistentClass<Product> products(layer, "Product", &Product::id);
///     products.has_p("name", &Product::name);
///     for (const Product& product : products.find_by(&Product::name, "kProductRemoveAds")) show(product);
///
/// An absent field is left out of inserts and updates, and a NULL column leaves its field at its initial value.
#pragma once

#include <any>

#include "wfkit/Persistent/FieldTypes.h"
#include "wfkit/Persistent/PersistentSQLite.h"

namespace wfkit {

struct PersistentObject {
    /// Set once the object was read from its table or saved to it.
    bool stored = false;
    /// Each saves one object that belongs to this one, given this one's key.
    std::vector<std::function<void(const SqlValue&)>> subObjects;
};

template <std::derived_from<PersistentObject> Object>
class PersistentClass : public PersistentTable {
public:
    /// An absent key is given the row id when its object is inserted.
    template <class Key, class Base>
    PersistentClass(PersistentSQLite& layer, std::string name, Key Base::*primaryKey, PersistentOptions options = {})
        : PersistentTable(layer, std::move(name), std::move(options)) {
        has_p(this->options().primary_key, primaryKey);
    }

    /// Declares a field, which may be inherited, as a column.
    template <class Value, class Base>
    PersistentClass& has_p(std::string column, Value Base::*member) {
        fields_.push_back({
            .column = std::move(column),
            .member = member,
            .get = [member](const Object& object) { return toSql(object.*member); },
            .set = [member](Object& object, const SqlValue& value) { return fromSql(value, object.*member); },
        });
        return *this;
    }

    /// A reference to one object of another class, by its key.
    template <class Owned, class Key>
    struct HasOne {
        PersistentClass<Owned>& ownedClass;
        std::optional<Key> Object::*foreignKey;

        void set(Object& owner, const Owned& owned) const {
            if (!fromSql(ownedClass.keyOf(owned), owner.*foreignKey)) (owner.*foreignKey).reset();
        }
        std::optional<Owned> get(const Object& owner) const {
            return owner.*foreignKey ? ownedClass.find(toSql(owner.*foreignKey)) : std::nullopt;
        }
    };

    template <class Owned, class Key>
    HasOne<Owned, Key> has_one(PersistentClass<Owned>& ownedClass, std::optional<Key> Object::*member,
                               std::string foreign_key = {}) {
        has_p(foreign_key.empty() ? ownedClass.foreignKeyName() : std::move(foreign_key), member);
        return {ownedClass, member};
    }

    /// The objects of another class that refer back to one of this class.
    template <class Owned, class Key>
    struct HasMany {
        PersistentClass& ownerClass;
        PersistentClass<Owned>& ownedClass;
        Key Owned::*backReference;

        /// They are saved with their owner, once its key is known.
        void set(Object& owner, std::vector<Owned> objects) const {
            for (Owned& object : objects) {
                owner.subObjects.push_back([*this, owned = std::move(object)](const SqlValue& ownerKey) mutable {
                    fromSql(ownerKey, owned.*backReference);
                    ownedClass.save(owned);
                });
            }
        }
        std::vector<Owned> get(const Object& owner) const {
            return ownedClass.find_by(backReference, ownerClass.keyOf(owner));
        }
    };

    /// `backReference` is a field that the owned class has declared, with `has_one` or `has_p`.
    template <class Owned, class Key>
    HasMany<Owned, Key> has_many(PersistentClass<Owned>& ownedClass, Key Owned::*backReference) {
        return {*this, ownedClass, backReference};
    }

    std::vector<Object> find() { return findWhere({}); }
    /// A text is always a key here, never a condition.
    std::optional<Object> find(const SqlValue& key) { return firstOf(selectBy(options().primary_key, key)); }
    std::vector<Object> findWhere(std::string_view condition, const SqlValues& values = {}) {
        return objectsOf(selectWhere(condition, values));
    }
    std::vector<Object> find_by_sql(std::string_view sql, const SqlValues& values = {}) {
        return objectsOf(nrows(sql, values));
    }
    template <class Value, class Base>
    std::vector<Object> find_by(Value Base::*member, const SqlValue& value) {
        return objectsOf(selectBy(columnOf(member), value));
    }
    template <class Value, class Base>
    std::optional<Object> findFirst(Value Base::*member, const SqlValue& value) {
        return firstOf(selectBy(columnOf(member), value));
    }

    /// Inserts or updates, and returns the key.
    SqlValue save(Object& object) {
        if (object.stored) {
            updateRow(rowOf(object));
        } else {
            const std::int64_t rowId = insertRow(rowOf(object));
            if (keyOf(object).isNull()) assign(fields_.front(), object, rowId);
            object.stored = true;
        }
        SqlValue key = keyOf(object);
        for (auto& saveSubObject : object.subObjects) saveSubObject(key);
        object.subObjects.clear();
        return key;
    }

    Object create(Object object) {
        save(object);
        return object;
    }
    std::vector<Object> create(std::vector<Object> objects) {
        for (Object& object : objects) save(object);
        return objects;
    }

    void remove(Object& object) {
        deleteRow(keyOf(object));
        object.stored = false;
    }

    SqlValue keyOf(const Object& object) const { return fields_.front().get(object); }

private:
    struct Field {
        std::string column;
        /// The pointer to member, for finding the column again.
        std::any member;
        std::function<SqlValue(const Object&)> get;
        std::function<bool(Object&, const SqlValue&)> set;
    };

    template <class Member>
    const std::string& columnOf(Member member) const {
        for (const Field& field : fields_) {
            const auto* declared = std::any_cast<Member>(&field.member);
            if (declared && *declared == member) return field.column;
        }
        throw engine::Error("Not a persistent field of class " + name());
    }

    void assign(const Field& field, Object& object, const SqlValue& value) const {
        if (!field.set(object, value)) throw engine::Error("Invalid value for " + field.column + " of class " + name());
    }

    SqlRow rowOf(const Object& object) const {
        SqlRow row;
        for (const Field& field : fields_) {
            if (SqlValue value = field.get(object); !value.isNull()) {
                row.columns.emplace_back(field.column, std::move(value));
            }
        }
        return row;
    }

    Object objectOf(const SqlRow& row) const {
        Object object;
        for (const Field& field : fields_) {
            if (const SqlValue& value = row[field.column]; !value.isNull()) assign(field, object, value);
        }
        object.stored = true;
        return object;
    }

    std::vector<Object> objectsOf(const std::vector<SqlRow>& rows) const {
        std::vector<Object> objects;
        for (const SqlRow& row : rows) objects.push_back(objectOf(row));
        return objects;
    }

    std::optional<Object> firstOf(const std::vector<SqlRow>& rows) const {
        return rows.empty() ? std::nullopt : std::optional(objectOf(rows.front()));
    }

    /// The primary key first.
    std::vector<Field> fields_;
};

}  // namespace wfkit
