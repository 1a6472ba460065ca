#include "ScoreFilePlace.h"

namespace ScoreFilePlace {

DataFile Choose(const std::string& sharedTable, const std::string& dataFolder, const std::string& workingFolder)
{
    // A relative name would follow the working folder again.
    if (sharedTable.starts_with('/'))
        return DataFile(sharedTable);
    if (dataFolder.empty())
        return DataFile(workingFolder + '/' + kFileName);
    DataFile own(dataFolder + '/' + kFileName, DataFile::Folder::MadeWhenMissing);
    own.CreateFromOlder(workingFolder + '/' + kFileName);
    return own;
}

} // namespace ScoreFilePlace
