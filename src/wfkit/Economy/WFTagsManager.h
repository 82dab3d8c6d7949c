/// The numbers and tables that can be tuned after release. Each comes from the remote container when that has loaded,
/// and otherwise from the defaults shipped as JSON files. A read that needs a default throws when there is none of its
/// kind. Views stay good for as long as the manager.
#pragma once

#include <memory>

#include "engine/core/Error.h"
#include "wfkit/Economy/WFTagsManagerConfig.h"
#include "wfkit/WFNatives/WFGTM.h"

namespace wfkit {

class ErrorHits;
class WFTableToFile;
struct CoreContext;

/// A tunable table. An entry of another kind than the shipped one is reported and gives way to it; what lies deeper is
/// not checked.
class TagTable {
public:
    TagTable(JsonView source, JsonView shipped, ErrorHits& errors)
        : source_(source), shipped_(shipped), errors_(&errors) {}

    JsonView operator[](std::string_view key) const { return checked(key, source_[key], shipped_[key]); }
    /// From 0.
    JsonView operator[](std::size_t index) const;

    /// The walks follow the shipped table.
    std::size_t size() const { return shipped_.size(); }
    std::vector<JsonView> items() const;
    JsonView::Fields fields() const;

    bool isRemote() const { return &source_.json() != &shipped_.json(); }
    /// The same table as it was shipped.
    TagTable shipped() const { return {shipped_, shipped_, *errors_}; }

private:
    JsonView checked(std::string_view key, JsonView value, JsonView shippedValue) const;

    JsonView source_;
    JsonView shipped_;
    ErrorHits* errors_;
};

class WFTagsManager {
public:
    /// The default files are read at first need.
    WFTagsManager(const CoreContext& context, WFTableToFile& files, ErrorHits& errors,
                  const WFTagsManagerConfig& config);
    ~WFTagsManager();

    TagTable getTable(std::string_view key);
    std::string getString(std::string_view key);
    double getNumber(std::string_view key);
    /// A container that has loaded always decides, and no answer from it is false.
    bool getBoolean(std::string_view key);

    /// Gives `parse(getTable(key))`. When the container's table makes `parse` throw an `engine::Error`, that is
    /// reported and the shipped table is parsed instead.
    template <class Parse>
    auto parseTable(std::string_view key, Parse parse) {
        const TagTable table = getTable(key);
        if (table.isRemote()) {
            try {
                return parse(table);
            } catch (const engine::Error& error) {
                reportUnusable(key, error);
            }
        }
        return parse(table.shipped());
    }

    WFGTM& container() { return container_; }

private:
    JsonView defaultValue(std::string_view key, std::string_view expectedKind);
    void reportUnusable(std::string_view key, const engine::Error& error);

    WFTableToFile& files_;
    ErrorHits& errors_;
    std::vector<std::string> fileList_;
    WFGTM container_;
    std::unique_ptr<const engine::Json> defaults_;
};

}  // namespace wfkit
