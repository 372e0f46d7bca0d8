#include "platform/log/Log.hpp"
int main() { host::Log::Info("starwake"); return 0; }
