/// How a style is named: by its record, by a function that makes the record at every use, or by its id in a stylesheet.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace wfkit {

using StyleId = std::variant<int, std::string>;

template <class Record>
class StyleRef {
public:
    /// No style.
    StyleRef() = default;
    StyleRef(const Record& record) : record_(std::make_shared<const Record>(record)) {}
    StyleRef(int id) : id_(std::make_shared<const StyleId>(id)) {}
    StyleRef(const char* id) : id_(std::make_shared<const StyleId>(id)) {}
    StyleRef(const std::string& id) : id_(std::make_shared<const StyleId>(id)) {}
    template <std::invocable Builder>
    StyleRef(Builder builder) : builder_([builder] { return std::make_shared<const Record>(builder()); }) {}

    explicit operator bool() const { return record_ || builder_ || id_; }
    /// Null unless the style is named by an id.
    const StyleId* id() const { return id_.get(); }
    /// Null for an id and for no style.
    std::shared_ptr<const Record> record() const { return builder_ ? builder_() : record_; }

private:
    std::shared_ptr<const Record> record_;
    std::function<std::shared_ptr<const Record>()> builder_;
    std::shared_ptr<const StyleId> id_;
};

/// The styles of one kind.
template <class Record>
using StyleTable = std::map<StyleId, StyleRef<Record>>;

}  // namespace wfkit
