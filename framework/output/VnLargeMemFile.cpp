#include "framework/output/VnLargeMemFile.h"

IMPLEMENT_DYNAMIC(CVnLargeMemFile, CSharedFile)

CVnLargeMemFile::CVnLargeMemFile(UINT blockSize) : CSharedFile(blockSize ? blockSize : kDefaultBlockSize) {}

CVnLargeMemFile::~CVnLargeMemFile() { Close(); }
