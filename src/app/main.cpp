#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "platform/log/Log.hpp"

#include <cstdio>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures of a megabyte or more (rasterised panoramas, their textures) get pages of their
    // own, which go back to the system when freed. Left to itself the allocator raises this
    // threshold after the first such free, and later pictures then stay in its heaps, the
    // worker thread's included, long after they were freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    CommandLine cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!cl.error.empty()) {
        std::fprintf(stderr, "starwake: %s\n\n%s", cl.error.c_str(), CommandLine::Usage(Game::BossNames()).c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(CommandLine::Usage(Game::BossNames()).c_str(), stdout);
        return 0;
    }
    const int code = Game::Run(cl);
    host::Log::Flush();  // the counts of repeated warnings not yet written
    return code;
}
