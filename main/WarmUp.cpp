#include "WarmUp.h"

#include <QImageReader>

#include <dlfcn.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

std::mutex threadsLock;
std::vector<std::thread> threads;

} // namespace

void StartWarmUp(std::function<void()> work)
{
    const std::lock_guard<std::mutex> lock(threadsLock);
    threads.emplace_back(std::move(work));
}

void WarmUpFonts()
{
    StartWarmUp([] {
        // Qt's font database begins with FcInit, which reads the configuration and the font
        // caches; Qt already links the library, so it is only looked up, never loaded here.
        void* library = ::dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
        if (!library)
            return;
        if (auto* init = reinterpret_cast<int (*)()>(::dlsym(library, "FcInit")))
            init();
        ::dlclose(library);
    });
}

void WarmUpPictureFormats()
{
    StartWarmUp([] { QImageReader::supportedImageFormats(); });
}

void FinishWarmUp()
{
    std::vector<std::thread> finishing;
    {
        const std::lock_guard<std::mutex> lock(threadsLock);
        finishing.swap(threads);
    }
    for (std::thread& thread : finishing)
        thread.join();
}
