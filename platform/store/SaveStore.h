#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/store/Storage.h"

namespace cp {

// Lists of texts and lists of small records, stored whole under a key. A save replaces
// everything the key held (list or records) in one transaction, so a reader sees the
// old list or the new one. Loading a key as the other kind gives an empty list.
class SaveStore {
public:
    using Record = std::map<std::string, std::string>;

    explicit SaveStore(Storage& storage);

    void SaveList(const std::string& key, const std::vector<std::string>& items);
    std::vector<std::string> LoadList(const std::string& key) const;
    void SaveRecords(const std::string& key, const std::vector<Record>& records);
    std::vector<Record> LoadRecords(const std::string& key) const;

    bool HasKey(const std::string& key) const;
    void Delete(const std::string& key);
    void DeleteAll();

private:
    enum class Kind { LIST = 0, RECORDS = 1 };

    std::size_t RecordCount(const std::string& key) const;
    void Replace(const std::string& key, Kind kind, std::size_t count,
                 const std::function<bool()>& writeItems);

    Storage& storage_;
};

}  // namespace cp
