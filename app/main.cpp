#include <cstdio>

int main() {
    std::puts("Corner Party");
    return 0;
}
