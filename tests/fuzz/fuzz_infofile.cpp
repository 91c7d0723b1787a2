// Any bytes as an add-on pack's .info file.
#include "addons/infofile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    static_cast<void>(veltram::readInfoText(bytes, veltram::InfoText{}));
    return 0;
}
