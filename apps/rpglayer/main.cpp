#include <iostream>

int main() { std::cout << "rpglayer\n"; }
