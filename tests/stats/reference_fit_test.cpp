// Fits checked against certified reference results for linear (Norris) and quadratic (Pontius)
// least squares, the data read from fixture files with the delimited-text reader.
#include <gtest/gtest.h>

#include <cmath>

#include "delimited_text_import.h"
#include "list_fixture.h"
#include "regress.h"

namespace {

class ReferenceFitTest : public ListTest {
  protected:
    // Fits the x,y pairs of a fixture file; fills the residual standard deviation.
    TRegress FitFile(const char* file, TRegressionType type, long double& residualSD) {
        TDataList* x = List("X", {});
        TDataList* y = List("Y", {});
        TDelimitedTextReader reader = TDelimitedTextReader::MultipleLists({x, y});
        TReaderFailure failure;
        EXPECT_TRUE(
            ImportDelimitedTextFile(std::string(QV_STATS_FIXTURES) + "/" + file, reader, failure))
            << ReaderFailureText(failure);
        TRegress r(-1, type, -1);
        r.XList = x;
        r.YList = y;
        r.StoreResiduals = true;
        r.ResidualList = List("Resid", {});
        r.Calculate();
        long double sse = 0;
        for (long double e : static_cast<TDataList*>(r.ResidualList)->Items()) sse += e * e;
        residualSD = std::sqrt(sse / (r.RecordCount() - r.Degree() - 1));
        return r;
    }
};

// Agreement to about 12 significant digits; the certified values carry 15.
void ExpectClose(long double actual, long double certified) {
    EXPECT_NEAR(actual, certified, std::fabs(certified) * 1e-12) << "certified " << certified;
}

TEST_F(ReferenceFitTest, NorrisLinear) {
    long double sd = 0;
    const TRegress r = FitFile("norris.txt", TRegressionType::Linear, sd);
    EXPECT_EQ(r.RecordCount(), 36);
    ExpectClose(r.Coefficient(1), 1.00211681802045L);
    ExpectClose(r.Coefficient(0), -0.262323073774029L);
    ExpectClose(r.RSquared, 0.999993745883712L);
    ExpectClose(r.R, std::sqrt(0.999993745883712L));
    ExpectClose(sd, 0.884796396144373L);
}

TEST_F(ReferenceFitTest, PontiusQuadratic) {
    long double sd = 0;
    const TRegress r = FitFile("pontius.txt", TRegressionType::Quadratic, sd);
    EXPECT_EQ(r.RecordCount(), 40);
    ExpectClose(r.Coefficient(2), -0.316081871345029E-14L);
    ExpectClose(r.Coefficient(1), 0.732059160401003E-06L);
    ExpectClose(r.Coefficient(0), 0.673565789473684E-03L);
    ExpectClose(r.RSquared, 0.999999900178537L);
    ExpectClose(sd, 0.205177424076185E-03L);
}

}  // namespace
