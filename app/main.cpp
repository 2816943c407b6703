// Zentarix front end: argument parsing and the choice of front end.
#include <cstdio>

int main(int, char**) {
    std::puts("usage: zentarix --eval CODE [--data dec|hex|bin|oct|cpl|polar|vct|mtx] "
              "[--unit deg|grad|rad] [--precision N] [--scientific] [--words 8|16|32]");
    return 0;
}
