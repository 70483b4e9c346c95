#pragma once
// IService: a counter of the service registry (data/services/Services.h): loads and stores its state.

class IService {
public:
    virtual ~IService() = default;
    virtual void Init() = 0;
    virtual void Save() = 0;
};
