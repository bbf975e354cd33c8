#pragma once
#include <functional>
#include <string>

#include "platform/store/Storage.h"

namespace cp {

// Small stored values by key: ints, floats and texts, each kept with its type.
// Every Set is its own committed transaction, durable when it returns, unless it is
// made inside Batch; Save() only folds the log into the main file. Reading a key as
// another type gives the default, except that GetFloat also reads an int (converted
// as a cast would). A float NaN is not kept (it reads back as the default).
class Settings {
public:
    explicit Settings(Storage& storage);

    int GetInt(const std::string& key, int def = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float def = 0) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetString(const std::string& key, const std::string& value);
    // The Sets that `writes` makes are kept as one transaction: all or none, durable when this
    // returns, one wait for the disk instead of one each. Inside a transaction already, each
    // is kept as it comes.
    void Batch(const std::function<void()>& writes);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    void Save();

private:
    Storage& storage_;
};

}  // namespace cp
