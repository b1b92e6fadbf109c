// The program whose build compiles the test programs' shared precompiled
// headers; it does nothing itself.
int main() {
    return 0;
}
