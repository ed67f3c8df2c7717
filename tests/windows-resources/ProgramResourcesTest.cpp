// What Windows reads from the two programs' files before either runs: the manifest (run as the
// invoking user, made for Vista to 11), the product name in the file's properties, and the
// window program's icon at every size that Explorer, the taskbar and the title bar ask for.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Program {
  std::string name;
  std::wstring path;
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

// The file's resources, read as data; unloaded when the pointer goes.
using Module = std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)>;

Module Load(const std::wstring& path) {
  return {LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE), &FreeLibrary};
}

std::string ResourceBytes(HMODULE module, const wchar_t* name, const wchar_t* type) {
  HRSRC resource = FindResourceW(module, name, type);
  if (resource == nullptr) return {};
  const auto* data = static_cast<const char*>(LockResource(LoadResource(module, resource)));
  return {data, SizeofResource(module, resource)};
}

class ProgramResourcesTest : public testing::TestWithParam<Program> {};

TEST_P(ProgramResourcesTest, ManifestRunsAsInvokerOnVistaTo11) {
  const Module module = Load(GetParam().path);
  ASSERT_NE(module, nullptr);
  const std::string manifest = ResourceBytes(module.get(), MAKEINTRESOURCEW(1), RT_MANIFEST);
  EXPECT_NE(manifest.find(R"(level="asInvoker")"), std::string::npos) << manifest;
  for (const char* system : {"e2011457-1546-43c5-a5fe-008deee3d3f0",     // Vista
                             "35138b9a-5d96-4fbd-8e2d-a2440225f93a",     // 7
                             "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38",     // 8
                             "1f676c76-80e1-4239-95bb-83d0f6d0da78",     // 8.1
                             "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"}) {  // 10 and 11
    EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"{") + system + "}\"/>"),
              std::string::npos)
        << system;
  }
}

TEST_P(ProgramResourcesTest, PropertiesNameTheProduct) {
  const std::wstring& path = GetParam().path;
  std::vector<char> information(GetFileVersionInfoSizeW(path.c_str(), nullptr));
  ASSERT_FALSE(information.empty());
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(information.size()),
                                  information.data()));
  wchar_t* product = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(information.data(), L"\\StringFileInfo\\040904B0\\ProductName",
                             reinterpret_cast<void**>(&product), &length));
  EXPECT_EQ(std::wstring(product), L"Funzioni suriettive");
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramResourcesTest,
                         testing::Values(Program{"Window", WINDOW_PROGRAM},
                                         Program{"Count", COUNT_PROGRAM}));

#pragma pack(push, 2)
// One image of an icon group resource, as resource compilers store it.
struct GroupEntry {
  BYTE width;  // 0 for 256
  BYTE height;
  BYTE colors;
  BYTE reserved;
  WORD planes;
  WORD bitsPerPixel;
  DWORD bytes;
  WORD id;  // of the RT_ICON resource
};
#pragma pack(pop)

TEST(WindowIconTest, HoldsEverySizeAndTheLargestAsPng) {
  const Module module = Load(WINDOW_PROGRAM);
  ASSERT_NE(module, nullptr);
  const std::string group = ResourceBytes(module.get(), L"MAINICON", RT_GROUP_ICON);
  ASSERT_GE(group.size(), 6U);
  WORD count = 0;
  std::memcpy(&count, group.data() + 4, sizeof count);
  ASSERT_EQ(group.size(), 6 + count * sizeof(GroupEntry));
  std::vector<int> sizes;
  for (WORD index = 0; index < count; ++index) {
    GroupEntry entry{};
    std::memcpy(&entry, group.data() + 6 + index * sizeof entry, sizeof entry);
    const int size = entry.width == 0 ? 256 : entry.width;
    sizes.push_back(size);
    EXPECT_EQ(entry.bitsPerPixel, 32) << size << " pixels";
    const std::string image = ResourceBytes(module.get(), MAKEINTRESOURCEW(entry.id), RT_ICON);
    // Vista and later read a PNG image; a bitmap would take 256 KiB at 256 pixels.
    EXPECT_EQ(image.rfind("\x89PNG", 0) == 0, size == 256) << size << " pixels";
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));
}

}  // namespace
