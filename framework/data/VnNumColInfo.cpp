// The numeric column descriptions: their run-time classes (the classes
// themselves are made of CVnTypedNumColInfo).
#include "framework/data/VnByteColInfo.h"
#include "framework/data/VnFloatColInfo.h"
#include "framework/data/VnIntColInfo.h"
#include "framework/data/VnLongColInfo.h"

IMPLEMENT_DYNAMIC(CVnNumColInfo, CVnColInfo)
IMPLEMENT_DYNAMIC(CVnByteColInfo, CVnNumColInfo)
IMPLEMENT_DYNAMIC(CVnIntColInfo, CVnNumColInfo)
IMPLEMENT_DYNAMIC(CVnLongColInfo, CVnNumColInfo)
IMPLEMENT_DYNAMIC(CVnFloatColInfo, CVnNumColInfo)
