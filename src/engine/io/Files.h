/// The application's four directories. Every name goes through `resolve`, so none can reach outside them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Directory { kResource, kDocuments, kTemporary, kCaches };

struct DirectoryPaths {
    std::string resource;
    std::string documents;
    std::string temporary;
    std::string caches;
};

class Files {
public:
    explicit Files(DirectoryPaths paths) : paths_(std::move(paths)) {}

    /// Not empty, not absolute, and without "..".
    static bool isValidName(std::string_view name);
    /// The full path. Throws for a name that is not valid.
    std::string resolve(std::string_view name, Directory directory) const;

    bool exists(std::string_view name, Directory directory) const;
    /// Nothing when there is no such file. Throws when there is one that cannot be read.
    std::optional<std::string> read(std::string_view name, Directory directory) const;

    /// These throw on failure, with the cause, and in the resources. `write` replaces the file whole or not at all.
    void write(std::string_view name, Directory directory, std::string_view content) const;
    void append(std::string_view name, Directory directory, std::string_view content) const;
    void rename(std::string_view from, std::string_view to, Directory directory) const;
    /// False when there was no such file.
    bool remove(std::string_view name, Directory directory) const;

private:
    const std::string& pathOf(Directory directory) const;
    std::string resolveWritable(std::string_view name, Directory directory) const;

    DirectoryPaths paths_;
};

}  // namespace engine
