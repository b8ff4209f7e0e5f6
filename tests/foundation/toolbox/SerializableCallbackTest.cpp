/*
 * Binds callbacks to methods that a target has exposed by name, then changes the target, the name
 * or the signature and checks which method answers. The calculator's offset tells one target from
 * another by the result alone. Binding errors surface when the callback is used, not when the
 * method is named.
 */
#include "foundation/toolbox/SerializableCallback.h"

#include "support/EngineTest.h"

namespace SerializedSystemFunc {
namespace {

class Calculator final : public CallbackTarget {
public:
    Calculator() {
        Expose("Sum", &Calculator::Sum);
        // Two methods share this name, so a lookup must also compare the parameter types to choose
        // between them.
        Expose("Sum", &Calculator::SumOfFour);
        Expose("Product", &Calculator::Product);
    }

    int offset = 0;

private:
    int Sum(int a, int b) const { return offset + a + b; }
    int SumOfFour(int a, int b, int c, int d) { return Sum(a + b, c + d); }
    int Product(int a, int b) const { return a * b; }
};

class SerializableCallbackTest : public Testing::EngineTest {
protected:
    Calculator& calculator = Spawn<Calculator>();
    SerializableCallback<int(int, int)> callback;
};

TEST_F(SerializableCallbackTest, CallsTheMethodOfItsNameAndSignatureAndFollowsEveryChange) {
    callback.SetMethod(&calculator, "Product");
    EXPECT_EQ(callback.UDIDObject, std::to_string(calculator.hashCode()));
    EXPECT_EQ(callback.Invoke(3, 4), 12);
    callback.SetMethodName("Sum");
    EXPECT_EQ(callback.Invoke(3, 4), 7);

    Calculator& other = Spawn<Calculator>();
    other.offset = 100;
    callback.SetTarget(&other);
    // The method name outlives the change of target: 100 + 3 + 4 shows that Sum now runs on the
    // other calculator.
    EXPECT_EQ(callback.Invoke(3, 4), 107);

    SerializableCallback<int(int, int, int, int)> ofFour;
    ofFour.SetMethod(&calculator, "Sum");
    EXPECT_EQ(ofFour.Invoke(1, 2, 3, 4), 10);
}

TEST_F(SerializableCallbackTest, FailsToBindWithoutALivingTargetAndAFittingMethod) {
    EXPECT_THROW(callback.OnAfterDeserialize(), BindingError);
    EXPECT_THROW(callback.SetMethod(nullptr, "Sum"), std::invalid_argument);

    SerializableCallback<float(int, int)> mistyped;
    // Setting a method with the wrong return type passes; only the call below finds that int does
    // not fit float.
    mistyped.SetMethod(&calculator, "Sum");
    EXPECT_THROW(mistyped.Invoke(1, 2), BindingError);

    callback.SetMethod(&calculator, "Sum");
    callback.OnBeforeSerialize();
    // The target dies while the callback still names it, so the call has to end in an error, not
    // reach the dead object.
    DestroyImmediate(calculator);
    EXPECT_THROW(callback.Invoke(1, 2), BindingError);
}

}  // namespace
}  // namespace SerializedSystemFunc
