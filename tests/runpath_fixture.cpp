// A program linked with an unsafe library search path, "lib::/opt": a
// relative entry, an empty one and one outside the program's folder, for the
// search-path check to find.
int main() {
    return 0;
}
