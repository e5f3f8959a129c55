#pragma once

// The device identity: model name (also the network host name and the
// memory-card folder name), lower-case file prefix (default settings file and
// log folders) and the serial number kept in NovRAM.
class TKroTarget {
public:
    TKroTarget(const char* modelName, const char* filePrefix);
    TKroTarget(const TKroTarget&) = delete;
    TKroTarget& operator=(const TKroTarget&) = delete;
    virtual ~TKroTarget() = default;

    virtual const char* Name();
    virtual const char* FilePrefix();
    virtual void Init();
    virtual const char* SerialNumber();

private:
    const char* ModelName;
    const char* Prefix;
    char Serial[12] = {};
};
