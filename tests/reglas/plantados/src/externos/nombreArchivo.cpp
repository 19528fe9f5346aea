// Planted: the characters a file name cannot hold, listed again.
constexpr std::string_view kMalos = "/\\:*?\"<>|";
