#include "qr/model/tables.h"

#include "qr/model/frame.h"
#include "qr/model/standard_tables.h"

namespace qr {

void 模式类::置模式信息(const std::vector<int32_t>& 位数表, int32_t 位, const std::string& 名) {
    计数位数表 = 位数表;
    模式位 = 位;
    名称 = 名;
}

int32_t 模式类::取计数位数(const 版本类& 版本) const {
    const int32_t v = 版本.取版本号();
    const size_t 档 = v <= 9 ? 0 : (v <= 26 ? 1 : 2);
    // The empty mode has no widths; answering 0 beats reading past its list.
    return 档 < 计数位数表.size() ? 计数位数表[档] : 0;
}

void 容错级别类::置级别信息(int32_t 新序号, int32_t 位, const std::string& 名) {
    序号 = 新序号;
    级别位 = 位;
    名称 = 名;
}

void 块组类::置块组(int32_t 数, int32_t 码字数) {
    块数 = 数;
    数据码字数 = 码字数;
}

void 容错块组类::置一组(int32_t 容错码字数, const 块组类& 组) {
    每块容错码字数 = 容错码字数;
    块组列表.assign(1, 组);
}

void 容错块组类::置两组(int32_t 容错码字数, const 块组类& 组1, const 块组类& 组2) {
    每块容错码字数 = 容错码字数;
    块组列表 = {组1, 组2};
}

int32_t 容错块组类::取总块数() const {
    int32_t 和 = 0;
    for (const auto& 组 : 块组列表) 和 += 组.取块数();
    return 和;
}

void 版本类::置版本信息(int32_t 号, const std::vector<int32_t>& 坐标, const 容错块组类& L,
                        const 容错块组类& M, const 容错块组类& Q, const 容错块组类& H) {
    版本号 = 号;
    方位调整坐标 = 坐标;
    // One copy each (a braced list would copy every group twice): made 40 times a process.
    容错块组列表.clear();
    容错块组列表.reserve(4);
    for (const 容错块组类* 组 : {&L, &M, &Q, &H}) 容错块组列表.push_back(*组);
    总码字数 = 0;
    for (const auto& 组 : L.取块组列表())
        总码字数 += 组.取块数() * (组.取数据码字数() + L.取每块容错码字数());
}

void 版本类::载入版本信息表() { 版本信息表.assign(标准表::版本信息码表.begin(), 标准表::版本信息码表.end()); }

容错块组类 版本类::取容错块组(const 容错级别类& 级别) const { return 块组(级别.取序号()); }

const 容错块组类& 版本类::块组(int32_t 序号) const {
    // A level other than L, M, Q, H (a default-made one has 序号 0) has no entry here.
    if (序号 < 1 || 序号 > static_cast<int32_t>(容错块组列表.size()))
        抛出异常({"版本类", "取容错块组", "容错级别序号超出范围，当前值为：" + std::to_string(序号)});
    return 容错块组列表[static_cast<size_t>(序号 - 1)];
}

namespace 固定表 {

std::vector<int32_t> 方位调整坐标列表(int32_t 版本) {
    if (版本 < 1 || 版本 > 40)
        抛出异常({"固定表", "方位调整坐标列表", "版本号不在1到40之间。当前版本号：" + std::to_string(版本)});
    const auto& 中心 = 标准表::方位调整坐标表[static_cast<size_t>(版本 - 1)];
    return std::vector<int32_t>(中心.begin(), 中心.begin() + 标准表::对齐中心数(版本));
}

}  // namespace 固定表

}  // namespace qr
