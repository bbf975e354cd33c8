#pragma once
#include <vector>

namespace cp {

// The tables of the store, as this version of the game lays them out. They
// are made in the same transaction that stamps a new file with its id and
// layout version, and checked on every open: a file of ours whose tables do
// not match is treated as damaged.
namespace StoreLayout {

constexpr int VERSION = 1;

// CREATE TABLE statements, each table after those its keys refer to.
const std::vector<const char*>& Tables();

}  // namespace StoreLayout

}  // namespace cp
