// Linked with every object of one library and only what that library links:
// an undefined reference left in any of its objects fails the build.
int main()
{
    return 0;
}
