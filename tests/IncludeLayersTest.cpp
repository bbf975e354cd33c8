#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The top folders, lowest first: each may include only the ones before it.
const std::vector<std::string> kLayers = {"platform", "services", "ads", "match", "panels", "games", "app"};

struct Include {
    std::string file;    // relative to the source folder
    std::string target;  // as written
};

std::vector<std::string> Parts(const std::string& path) {
    std::vector<std::string> out;
    for (const auto& p : fs::path(path)) out.push_back(p.string());
    return out;
}

// The target of `#include "..."` on this line, or "".
std::string QuotedInclude(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return "";
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') return "";
    size_t end = line.find('"', at + 1);
    return end == std::string::npos ? "" : line.substr(at + 1, end - at - 1);
}

std::vector<Include> IncludesUnder(const std::string& top) {
    const fs::path root(CP_SOURCE_DIR);
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            if (std::string target = QuotedInclude(line); !target.empty())
                out.push_back({fs::relative(entry.path(), root).string(), target});
    }
    std::sort(out.begin(), out.end(), [](const Include& a, const Include& b) { return a.file < b.file; });
    return out;
}

bool IsLayer(const std::string& name) { return std::find(kLayers.begin(), kLayers.end(), name) != kLayers.end(); }

int Rank(const std::string& layer) { return int(std::find(kLayers.begin(), kLayers.end(), layer) - kLayers.begin()); }

// Folder -> folders it includes, with one file that does it for the message.
using Graph = std::map<std::string, std::map<std::string, std::string>>;

// Every cycle as "a -> b -> a (a/X.h includes b/..., ...)"; each found from its smallest folder.
std::vector<std::string> Cycles(const Graph& graph) {
    std::vector<std::string> found;
    std::vector<std::string> path;
    std::function<void(const std::string&)> walk = [&](const std::string& at) {
        auto it = graph.find(at);
        if (it == graph.end()) return;
        for (const auto& [next, file] : it->second) {
            if (next == path.front()) {
                std::string text, why;
                for (size_t i = 0; i < path.size(); ++i) {
                    text += path[i] + " -> ";
                    const std::string& to = i + 1 < path.size() ? path[i + 1] : path.front();
                    why += (i ? ", " : "") + graph.at(path[i]).at(to);
                }
                found.push_back(text + path.front() + " (" + why + ")");
            } else if (next > path.front() && std::find(path.begin(), path.end(), next) == path.end()) {
                path.push_back(next);
                walk(next);
                path.pop_back();
            }
        }
    };
    for (const auto& [start, _] : graph) {
        path = {start};
        walk(start);
    }
    return found;
}

}  // namespace

// The engine's subfolders are layered: no two include each other, directly or
// round a longer loop, and nothing in platform/ includes a folder above it.
TEST(IncludeLayers, PlatformSubfoldersFormNoCycleAndIncludeNothingAbove) {
    Graph graph;
    std::vector<std::string> above;
    for (const Include& inc : IncludesUnder("platform")) {
        std::vector<std::string> from = Parts(inc.file), to = Parts(inc.target);
        if (to.size() < 2 || !IsLayer(to[0])) continue;  // a library's header
        if (to[0] != "platform") {
            above.push_back(inc.file + " includes " + inc.target);
            continue;
        }
        if (from.size() > 2 && to.size() > 2 && from[1] != to[1]) graph[from[1]].emplace(to[1], inc.file);
    }
    EXPECT_GT(graph.size(), 5u) << "the engine's subfolders were not found under " << CP_SOURCE_DIR;
    EXPECT_EQ(above, std::vector<std::string>{});
    EXPECT_EQ(Cycles(graph), std::vector<std::string>{});
}

// app > games > panels > match > ads > services > platform: a folder never
// includes one above it.
TEST(IncludeLayersTopLevel, EachFolderIncludesOnlyTheOnesBelowIt) {
    std::vector<std::string> upwards;
    for (const std::string& layer : kLayers)
        for (const Include& inc : IncludesUnder(layer)) {
            std::vector<std::string> to = Parts(inc.target);
            if (to.size() > 1 && IsLayer(to[0]) && Rank(to[0]) > Rank(layer))
                upwards.push_back(inc.file + " includes " + inc.target);
        }
    EXPECT_EQ(upwards, std::vector<std::string>{});
}
